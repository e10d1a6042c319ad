#pragma once

#include "harness/headless_game.hpp"

#include <iosfwd>

namespace flourfling {

/// Runs playtest commands, one a line, and answers each with one flushed line of JSON. Stops early
/// if the game exits. A bad command or a failed `expect` throws an Error that names its line.
void runScript(HeadlessGame& game, std::istream& script, std::ostream& answers);

} // namespace flourfling
