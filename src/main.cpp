/*
 * Reads the command line, claims the data folder, checks the shipped files, and then opens the
 * window and runs the game frame by frame. Each step may throw, and the handlers at the end turn a
 * failure into one reported reason and a failing exit status.
 */
#include "game/command_line.hpp"
#include "game/game.hpp"
#include "game/shipped_files.hpp"
#include "platform/core/failure_report.hpp"
#include "platform/core/printable.hpp"
#include "platform/storage/folder_lock.hpp"
#include "platform/storage/safe_file.hpp"
#include "platform/window.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>
#include <new>
#include <random>

using namespace flourfling;

namespace {

/// Every launch that cannot go on ends here.
int refuseToGoOn(std::string_view reason) {
    reportFailure(programName, "Flourfling", reason);
    return EXIT_FAILURE;
}

} // namespace

// The `try` spans the whole function, so the game, the window and the environment are already
// destroyed when a handler reports the failure.
int main(int argc, char** argv) try {
    bool fullscreen = false;
    std::string size(defaultWindowSize);
    std::optional<std::string> dataFolder;

    // The parser keeps references to the variables above and writes the options into them, so they
    // must outlive it. `size` already holds its default, which `capture_default_str` shows in the
    // help.
    CLI::App options("Fling ingredients across the kitchen and bake a cake.",
                     std::string(programName));
    options.add_flag("--fullscreen", fullscreen, "Fill the screen");
    options.add_option("--size", size, "The window's size")
        ->type_name("WxH")
        ->capture_default_str()
        ->check(CLI::Validator(checkWindowSize, ""));
    options
        .add_option("--data-dir", dataFolder, "Keep saves here, not in $XDG_DATA_HOME/flourfling")
        ->type_name("DIR")
        ->check(CLI::Validator(checkFolderName, ""));
    options.set_version_flag("--version", "Flourfling " FLOURFLING_VERSION);
    // A status means that the program ends here, as for `--version`, before any folder is claimed.
    if (const auto status = parseCommandLine(options, argc, argv)) {
        return *status;
    }

    // The folder is claimed and the files checked before the window opens, so that a game that
    // cannot start shows none. The window's icon is one of the files.
    const Environment environment{.resources = Resources::ofThisProgram(programName),
                                  .dataFolder =
                                      claimFolder(dataFolder ? std::filesystem::path(*dataFolder)
                                                             : defaultDataFolder(programName)),
                                  .audioOutput = AudioOutput::device,
                                  .seed = std::random_device()()};
    checkShippedFiles(environment.resources);
    // Declared before the game, which draws with its renderer, so that the game is destroyed
    // first.
    Window window(environment.resources, {.title = "Flourfling",
                                          .icon = "assets/icon.png",
                                          .size = parseWindowSize(size),
                                          .fullscreen = fullscreen});
    Game game(window.renderer(), environment);
    // The body is empty because `runFrame` does the work; the loop ends when it returns false.
    while (window.runFrame(game.platform())) {
    }
    return EXIT_SUCCESS;
} catch (const FolderInUse& fault) {
    return refuseToGoOn(fmt::format(
        "Another Flourfling is already using {}; close it first, or pass another --data-dir.",
        printable(fault.folder().string())));
} catch (const std::bad_alloc&) {
    // Comes before the handler for `std::exception`, its base class, which would otherwise catch
    // it. The fixed text needs no formatting at a time when memory is short.
    return refuseToGoOn("out of memory");
} catch (const std::exception& fault) {
    return refuseToGoOn(fault.what());
}
