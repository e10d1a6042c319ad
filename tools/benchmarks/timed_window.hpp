#pragma once

#include "game/game.hpp"
#include "harness/player.hpp"
#include "harness/routes.hpp"
#include "harness/temp_folder.hpp"
#include "platform/window.hpp"
#include "stopwatch.hpp"
#include "window_size.hpp"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace flourfling {

/// The benchmarks that take a drawing path take it as their last argument, so that the path that
/// the game does not choose is measured beside it, and the choice stays proved.
inline constexpr std::array drawingPaths{DrawingPath::software, DrawingPath::openGl};

inline DrawingPath drawingPathOf(const benchmark::State& state, int argument) {
    return drawingPaths.at(static_cast<std::size_t>(state.range(argument)));
}

/// As "opengles2, the game's choice" or "software".
inline std::string pathName(const Renderer& renderer, DrawingPath path) {
    return path == chooseDrawingPath() ? renderer.name() + ", the game's choice" : renderer.name();
}

/// Runs a benchmark once on each drawing path, given as its argument.
inline void onEachPath(benchmark::internal::Benchmark* benchmark) {
    for (std::size_t path = 0; path < drawingPaths.size(); ++path) {
        benchmark->Arg(static_cast<std::int64_t>(path));
    }
}

/// Runs a benchmark once for each of `Arguments` on each drawing path, given as its second
/// argument.
template <std::int64_t... Arguments>
void onEachPathWith(benchmark::internal::Benchmark* benchmark) {
    for (const std::int64_t argument : {Arguments...}) {
        for (std::size_t path = 0; path < drawingPaths.size(); ++path) {
            benchmark->Args({argument, static_cast<std::int64_t>(path)});
        }
    }
}

/// The game in its real window and in real time, with the length of every frame noted, from the
/// first.
struct TimedWindow {
    explicit TimedWindow(DrawingPath path = DrawingPath::chosen)
        : window{environment.resources,
                 {.title = "Benchmark",
                  .icon = "assets/icon.png",
                  .size = benchmarkWindowSize(),
                  .drawing = path}} {
        unlockAllLevels(game.platform());
        runFrame();
    }

    TempFolder dataFolder;
    Environment environment{Resources::ofThisProgram(programName), claimFolder(dataFolder.path()),
                            AudioOutput::device};
    Window window;
    Game game{window.renderer(), environment};
    std::vector<double> frames;
    Player player{game.platform(), [this] { runFrame(); }};

    /// As the game's own loop runs it, with only the window's events to wake a still screen.
    void runFor(std::chrono::seconds time) {
        const auto end = Window::RealClock::now() + time;
        while (Window::RealClock::now() < end) {
            window.runFrame(game.platform(), end);
        }
    }

    /// A still screen sleeps for at most one step, so that a benchmark's waits end.
    void runFrame() {
        const auto returnBy =
            Window::RealClock::now() + std::chrono::round<std::chrono::nanoseconds>(stepTime);
        frames.push_back(secondsFor([&] { window.runFrame(game.platform(), returnBy); }));
    }
};

} // namespace flourfling
