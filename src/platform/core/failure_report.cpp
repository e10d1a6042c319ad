#include "platform/core/failure_report.hpp"

#include "platform/core/log.hpp"
#include "platform/core/sdl.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace flourfling {
namespace {

/// A box taller than the screen hides its button, and a list of every damaged file can be long;
/// the rest is on standard error.
constexpr std::size_t linesInABox = 15;

bool hasDisplay() {
    // Without one there is no box to be had, and SDL would only go looking for a server.
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

/// SDL's boxes do not wrap their text, and a long line would run off the screen.
constexpr std::size_t charactersInALine = 80;

std::size_t charactersIn(std::string_view text) {
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; }));
}

/// The lines of `reason`, each broken between words where it is too long. An indented line, an
/// item of a list, goes on further in than it starts, so that the item after it stands out; a
/// line that is not indented goes on flush, so that it is not taken for the first item.
std::vector<std::string> wrapped(std::string_view reason) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= reason.size();) {
        const std::size_t end = std::min(reason.find('\n', start), reason.size());
        const std::string_view line = reason.substr(start, end - start);
        const std::string_view indent = line.substr(0, line.find_first_not_of(' '));
        const char* const hanging = indent.empty() ? "" : "  ";
        std::string current(indent);
        for (std::size_t word = indent.size(); word < line.size();) {
            const std::size_t wordEnd = std::min(line.find(' ', word), line.size());
            const std::string_view next = line.substr(word, wordEnd - word);
            if (current.size() > indent.size() &&
                charactersIn(current) + 1 + charactersIn(next) > charactersInALine) {
                lines.push_back(std::exchange(current, std::string(indent) + hanging));
            } else if (current.size() > indent.size()) {
                current += ' ';
            }
            current += next;
            word = wordEnd + 1;
        }
        lines.push_back(std::move(current));
        start = end + 1;
    }
    return lines;
}

/// The fonts that a box falls back on may lack the two signs beyond ASCII that messages use.
std::string inAscii(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.substr(at).starts_with("…")) {
            out += "...";
            at += std::string_view("…").size() - 1;
        } else if (text.substr(at).starts_with("×")) {
            out += 'x';
            at += std::string_view("×").size() - 1;
        } else {
            out += text[at];
        }
    }
    return out;
}

} // namespace

std::string failureBoxText(std::string_view reason) {
    std::vector<std::string> lines = wrapped(inAscii(reason));
    if (!lines[0].empty()) {
        lines[0][0] = static_cast<char>(std::toupper(static_cast<unsigned char>(lines[0][0])));
    }
    const auto shown = std::min(lines.size(), linesInABox);
    std::string text = fmt::format(
        "{}", fmt::join(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(shown), "\n"));
    if (lines.size() > shown) {
        text += fmt::format("\n  ... and {} lines more", lines.size() - shown);
    }
    return text;
}

void reportFailure(std::string_view program, std::string_view title, std::string_view reason) {
    logLine("{}: {}", program, reason);
    if (hasDisplay()) {
        // Where it fails after all, the line above has said it.
        static_cast<void>(SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(),
                                                   failureBoxText(reason).c_str(), nullptr));
    }
}

} // namespace flourfling
