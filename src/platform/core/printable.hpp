#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace flourfling {

/// As many characters of a value as a message shows: a path of a few folders, a bad option.
inline constexpr std::size_t longestEcho = 100;

/// A value from a file or the command line as a message may show it: control characters, and
/// bytes that are no UTF-8, written out as escapes, so that none of them reaches a terminal, and
/// cut short with "…" after `longest` characters, so that a huge value gives no huge line.
[[nodiscard]] std::string printable(std::string_view text, std::size_t longest = longestEcho);

} // namespace flourfling
