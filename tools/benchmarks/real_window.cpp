#include "cores_busy.hpp"
#include "game/game.hpp"
#include "game/shipped_files.hpp"
#include "harness/routes.hpp"
#include "harness/temp_folder.hpp"
#include "platform/window.hpp"
#include "stopwatch.hpp"
#include "window_size.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace flourfling {
namespace {

/// The game in its real window and in real time, with the length of every frame noted.
struct WindowedGame {
    WindowedGame() {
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

/// The program's own start, to the end of a run that only prints the version, plus all that the
/// game does from there to its first frame.
void launchToFirstFrame(benchmark::State& state) {
    const Resources resources = Resources::ofThisProgram(programName);
    const std::string command =
        fmt::format("'{}/flourfling' --version >/dev/null", resources.root().string());
    for ([[maybe_unused]] auto iteration : state) {
        std::optional<WindowedGame> running;
        state.SetIterationTime(secondsFor([&] {
            benchmark::DoNotOptimize(std::system(command.c_str()));
            checkShippedFiles(resources);
            running.emplace();
        }));
    }
}
BENCHMARK(launchToFirstFrame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The part of the launch that reads every shipped file.
void checkingTheShippedFiles(benchmark::State& state) {
    const Resources resources = Resources::ofThisProgram(programName);
    for ([[maybe_unused]] auto iteration : state) {
        checkShippedFiles(resources);
    }
}
BENCHMARK(checkingTheShippedFiles)->Iterations(20)->Unit(benchmark::kMillisecond);

void stillMenu(benchmark::State& state) {
    WindowedGame running;
    reachMenu(running.player);
    running.player.wait(1s);
    for ([[maybe_unused]] auto iteration : state) {
        const std::clock_t start = std::clock();
        const double seconds = secondsFor([&] { running.player.wait(3s); });
        const double busy = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        state.counters["core_percent"] = 100 * busy / seconds;
    }
}
BENCHMARK(stillMenu)->Iterations(1)->Unit(benchmark::kSecond);

/// Each scene is asked for with nothing of it loaded yet; the time runs to its first frame.
void slowestSceneChange(benchmark::State& state) {
    std::vector<std::string> scenes{scene::campaignLevel(34), scene::campaignLevel(35)};
    for (const std::string_view name :
         {scene::langSelection, scene::menu, scene::charSelect, scene::levelSelect_campaign,
          scene::TT_difficultySelect, scene::TT_levelHard, scene::endGameBakeLoseOverlayCA,
          scene::endGameJudgeWinOverlayCA, scene::endGameTTOverlay_easy}) {
        scenes.emplace_back(name);
    }
    for (int page = 1; page <= tutorialPageCount; ++page) {
        scenes.push_back(scene::tutorialPage(page));
    }

    for ([[maybe_unused]] auto iteration : state) {
        double worst = 0;
        for (const std::string& name : scenes) {
            WindowedGame running;
            // As the loading screen would, gives the song time to be decoded.
            std::this_thread::sleep_for(1s);
            Platform& platform = running.game.platform();
            const double seconds = secondsFor([&] {
                platform.scenes().goTo(name);
                running.player.wait(stepTime);
            });
            if (seconds > worst) {
                worst = seconds;
                state.SetLabel(name);
            }
        }
        state.SetIterationTime(worst);
    }
}
BENCHMARK(slowestSceneChange)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

double secondsToShow(WindowedGame& running) {
    DrawList frame;
    running.game.platform().describeFrame(frame);
    constexpr int repeats = 100;
    const auto show = [&] {
        for (int i = 0; i < repeats; ++i) {
            running.window.renderer().draw(frame);
            running.window.renderer().present();
        }
    };
    // The first round pays for compiling the shaders.
    show();
    return secondsFor(show) / repeats;
}

/// The way that the game draws on a GPU, which under Xvfb is emulated. Includes the presenting.
void drawingWithOpenGl(benchmark::State& state) {
    setenv("SDL_RENDER_DRIVER", "opengl", 1);
    WindowedGame running;
    unsetenv("SDL_RENDER_DRIVER");
    for ([[maybe_unused]] auto iteration : state) {
        const double picture = secondsToShow(running);
        startLevel(running.player, static_cast<int>(state.range(0)));
        shoot(running.player, {-200, 200});
        running.player.wait(1s);
        const double level = secondsToShow(running);
        state.counters["picture_ms"] = picture * milli;
        state.counters["level_ms"] = level * milli;
        state.counters["ratio"] = level / picture;
    }
}
BENCHMARK(drawingWithOpenGl)->Arg(36)->Iterations(1)->Unit(benchmark::kSecond);

/// A frame is late if it comes half a step or more after it was due.
void frameRateInLevel(benchmark::State& state) {
    WindowedGame running;
    startLevel(running.player, static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<double>& frames = running.frames;
        frames.clear();
        const CoresBusy busy;
        for (const Vec2 pull : {Vec2{-200, 200}, Vec2{-300, 150}}) {
            shoot(running.player, pull);
            running.player.wait(10s);
        }
        const auto count = static_cast<double>(frames.size());
        const auto late = std::ranges::count_if(
            frames, [](double seconds) { return seconds >= 1.5 * toSeconds(stepTime); });
        state.counters["fps"] = count / std::reduce(frames.begin(), frames.end());
        state.counters["on_time_percent"] = 100 * (1 - static_cast<double>(late) / count);
        state.counters["cores_game"] = busy.game();
        state.counters["cores_x"] = busy.server();
    }
}
BENCHMARK(frameRateInLevel)->Arg(22)->Arg(36)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace flourfling
