#include "platform/core/failure_report.hpp"

#include "platform/core/log.hpp"
#include "platform/core/sdl.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace flourfling {
namespace {

/// A box taller than the screen hides its button, and a list of every damaged file can be long;
/// the rest is on standard error.
constexpr std::ptrdiff_t linesInABox = 15;

bool hasDisplay() {
    // Without one, SDL would look for a display server that is not there, and perhaps wait on it.
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

std::string boxText(std::string_view reason) {
    std::string text(reason);
    if (!text.empty()) {
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    const std::ptrdiff_t lines = std::ranges::count(text, '\n') + 1;
    if (lines > linesInABox) {
        std::size_t end = 0;
        for (std::ptrdiff_t line = 0; line < linesInABox; ++line) {
            end = text.find('\n', end) + 1;
        }
        text.resize(end);
        text += fmt::format("  … and {} more", lines - linesInABox);
    }
    return text;
}

} // namespace

void reportFailure(std::string_view program, std::string_view title, std::string_view reason) {
    logLine("{}: {}", program, reason);
    if (hasDisplay()) {
        // Where it fails after all, the line above has said it.
        static_cast<void>(SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(),
                                                   boxText(reason).c_str(), nullptr));
    }
}

} // namespace flourfling
