#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace flourfling {

/// Something the game cannot go on without. The message is shown to the player as it stands.
class Error : public std::runtime_error {
public:
    template <typename... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

} // namespace flourfling
