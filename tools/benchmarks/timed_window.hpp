#pragma once

#include "game/game.hpp"
#include "harness/player.hpp"
#include "harness/routes.hpp"
#include "harness/temp_folder.hpp"
#include "platform/window.hpp"
#include "stopwatch.hpp"
#include "window_size.hpp"

#include <vector>

namespace flourfling {

/// The game in its real window and in real time, with the length of every frame noted, from the
/// first.
struct TimedWindow {
    TimedWindow() {
        unlockAllLevels(game.platform());
        frames.push_back(secondsFor([this] { window.runFrame(game.platform()); }));
    }

    TempFolder dataFolder;
    Environment environment{Resources::ofThisProgram(programName), claimFolder(dataFolder.path()),
                            AudioOutput::device};
    Window window{environment.resources, {"Benchmark", "assets/icon.png", benchmarkWindowSize()}};
    Game game{window.renderer(), environment};
    std::vector<double> frames;
    Player player{game.platform(), [this] {
                      frames.push_back(secondsFor([this] { window.runFrame(game.platform()); }));
                  }};
};

} // namespace flourfling
