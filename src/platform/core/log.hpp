#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <string>
#include <utility>

namespace flourfling {

/// Writes one plain line to standard error.
template <typename... Args>
void logLine(fmt::format_string<Args...> format, Args&&... args) {
    // Not fmt::print: that throws when the stream is closed, and a log must never stop the game.
    const std::string line = fmt::format(format, std::forward<Args>(args)...) + '\n';
    static_cast<void>(std::fputs(line.c_str(), stderr));
}

} // namespace flourfling
