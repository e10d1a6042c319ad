#pragma once

#include "harness/headless_game.hpp"

#include <filesystem>
#include <functional>
#include <iosfwd>

namespace flourfling {

/// Saves the present picture as a PNG.
using Screenshot = std::function<void(const std::filesystem::path& file)>;

/// Runs playtest commands, one a line, and answers each with one flushed line of JSON. Stops early
/// if the game exits. A bad command or a failed `expect` throws an Error that names its line.
void runScript(Player& player, const Screenshot& screenshot, std::istream& script,
               std::ostream& answers);

/// As playtest does: with no window, and with screenshots drawn into memory.
void runScript(HeadlessGame& game, std::istream& script, std::ostream& answers);

} // namespace flourfling
