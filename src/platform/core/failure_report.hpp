#pragma once

#include <string>
#include <string_view>

namespace flourfling {

/// Says why a program cannot go on: on standard error, in a line that starts with `program`, and,
/// wherever there is a display, in a message box titled `title` as well, since a game started from
/// a desktop's menu has no terminal. Returns once the player has closed the box.
void reportFailure(std::string_view program, std::string_view title, std::string_view reason);

/// `reason` as the box shows it: in ASCII, starting with a capital, broken into lines that fit
/// on a screen, and cut short where a box would grow taller than one.
[[nodiscard]] std::string failureBoxText(std::string_view reason);

} // namespace flourfling
