/*
 * Runs one playtest script, from a file or standard input, against a HeadlessGame and writes the
 * answers to standard output. The options are parsed and the script opened before the game is
 * built, so a bad argument ends the run early. Without a data folder the saves go to a temporary
 * one that lasts as long as the run. Failures are logged and give a failing exit code.
 */
#include "game/command_line.hpp"
#include "harness/script.hpp"
#include "harness/temp_folder.hpp"
#include "platform/window.hpp"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <new>

using namespace flourfling;

namespace {

constexpr const char* commandList = R"(Commands, one a line; # starts a comment:
  wait MS                        run the nearest whole number of steps
  down X Y, move X Y, up X Y     a touch event in content coordinates, then one step
  tap X Y                        down, then up
  back                           the back key, then one step
  press LABEL                    the open alert's button, then one step
  expect scene|overlay NAME      fail unless it is the one shown
  screenshot FILE                the current picture as a PNG
  state                          the scene, the overlay, the alert and every object, as JSON)";

} // namespace

int main(int argc, char** argv) try {
    std::string size(defaultWindowSize);
    std::optional<std::string> dataFolder;
    std::uint32_t seed = 0;
    std::string scriptName;

    CLI::App options("Plays Flourfling from a script, with no window and no sound.", "playtest");
    options.footer(commandList);
    options.add_option("--size", size, "The picture's size")
        ->type_name("WxH")
        ->capture_default_str()
        ->check(CLI::Validator(checkWindowSize, ""));
    options.add_option("--data-dir", dataFolder, "Keep saves here, not in a temporary folder")
        ->type_name("DIR")
        ->check(CLI::Validator(checkFolderName, ""));
    options.add_option("--seed", seed, "For the judge's comments and the splashes")->type_name("N");
    options.add_option("SCRIPT", scriptName, "In place of standard input")
        ->check(CLI::ExistingFile);
    if (const auto status = parseCommandLine(options, argc, argv)) {
        return *status;
    }

    std::ifstream script(scriptName);
    // With no name given the stream fails to open too, which is fine, as standard input is read
    // instead.
    if (!scriptName.empty() && !script) {
        throw Error("cannot read {}", scriptName);
    }
    // Declared before the game because locals are destroyed in reverse order: the folder must
    // outlive the game that keeps its saves there. It is made only if no data folder was given.
    std::optional<TempFolder> temporary;
    HeadlessGame game(
        {.size = parseWindowSize(size),
         .dataFolder = dataFolder ? std::filesystem::path(*dataFolder) : temporary.emplace().path(),
         .seed = seed});
    runScript(game, scriptName.empty() ? std::cin : script, std::cout);
    return EXIT_SUCCESS;
} catch (const std::bad_alloc&) {
    // This handler has to stand before the one for std::exception, a base of bad_alloc that would
    // catch it first.
    logLine("playtest: out of memory");
    return EXIT_FAILURE;
} catch (const std::exception& fault) {
    logLine("playtest: {}", fault.what());
    return EXIT_FAILURE;
}
