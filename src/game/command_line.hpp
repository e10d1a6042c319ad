#pragma once

#include "platform/core/error.hpp"
#include "platform/core/log.hpp"
#include "platform/core/printable.hpp"
#include "platform/window.hpp"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

namespace flourfling {

/// What command-line tools exit with when their command line makes no sense.
inline constexpr int usageErrorStatus = 2;

/// Parses the command line. Nothing if the program is to go on; else what it is to exit with at
/// once, after --help, --version, or one line that says what is wrong.
inline std::optional<int> parseCommandLine(CLI::App& options, int argc, char** argv) {
    try {
        options.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return options.exit(request);
    } catch (const CLI::ParseError& fault) {
        // CLI11 quotes what it was given as it stands.
        constexpr std::size_t longestFault = 300;
        logLine("{}: {} (see --help)", options.get_name(), printable(fault.what(), longestFault));
        return usageErrorStatus;
    }
}

/// For an option that names a folder: an empty name would save into whatever folder the program
/// was started from, and one that starts with '-' is an option that was meant.
inline std::string checkFolderName(const std::string& name) {
    return name.empty() || name.starts_with('-') ? "needs a folder's name" : "";
}

/// For an option that gives the window's or the picture's size, so that a wrong one is told apart
/// from a game that cannot start, before anything is made.
inline std::string checkWindowSize(const std::string& text) {
    try {
        static_cast<void>(parseWindowSize(text));
        return "";
    } catch (const Error& wrong) {
        return wrong.what();
    }
}

} // namespace flourfling
