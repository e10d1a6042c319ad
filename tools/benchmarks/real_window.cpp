#include "cores_busy.hpp"
#include "game/shipped_files.hpp"
#include "platform/graphics/pictures.hpp"
#include "timed_window.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <thread>

namespace flourfling {
namespace {

/// The program's own start, to the end of a run that only prints the version, plus all that the
/// game does from there to its first frame.
void launchToFirstFrame(benchmark::State& state) {
    const Resources resources = Resources::ofThisProgram(programName);
    const std::string command =
        fmt::format("'{}/flourfling' --version >/dev/null", resources.root().string());
    for ([[maybe_unused]] auto iteration : state) {
        std::optional<TimedWindow> running;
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

/// The X server's share too, since an emulated GPU may leave the copying of frames to it.
void stillMenu(benchmark::State& state) {
    const DrawingPath path = drawingPathOf(state, 0);
    TimedWindow running(path);
    reachMenu(running.player);
    running.player.wait(1s);
    for ([[maybe_unused]] auto iteration : state) {
        const CoresBusy busy;
        running.runFor(3s);
        state.counters["core_percent"] = 100 * busy.game();
        state.counters["x_core_percent"] = 100 * busy.server();
    }
    state.SetLabel(pathName(running.window.renderer(), path));
}
BENCHMARK(stillMenu)->Apply(onEachPath)->Iterations(1)->Unit(benchmark::kSecond);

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

    const DrawingPath path = drawingPathOf(state, 0);
    for ([[maybe_unused]] auto iteration : state) {
        double worst = 0;
        for (const std::string& name : scenes) {
            TimedWindow running(path);
            // As the loading screen would, gives the song time to be decoded.
            std::this_thread::sleep_for(1s);
            Platform& platform = running.game.platform();
            const double seconds = secondsFor([&] {
                platform.scenes().goTo(name);
                running.player.wait(stepTime);
            });
            if (seconds > worst) {
                worst = seconds;
                state.SetLabel(
                    fmt::format("{} ({})", name, pathName(running.window.renderer(), path)));
            }
        }
        state.SetIterationTime(worst);
    }
}
BENCHMARK(slowestSceneChange)
    ->Apply(onEachPath)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// In mid-level, the window resized to the size that takes the other set of pictures and back, as
/// a player would by maximising it and restoring it: the slowest frame after either.
void resizeAcrossTheThreshold(benchmark::State& state) {
    const DrawingPath path = drawingPathOf(state, 0);
    TimedWindow running(path);
    state.SetLabel(pathName(running.window.renderer(), path));
    startLevel(running.player, 1);
    running.player.wait(1s);
    const PixelSize size = benchmarkWindowSize();
    const PixelSize other = running.window.renderer().pixelsPerPoint() > Pictures::doubleSetAbove
                                ? PixelSize{1280, 720}
                                : PixelSize{1920, 1080};
    for ([[maybe_unused]] auto iteration : state) {
        double slowest = 0;
        for (const PixelSize to : {other, size}) {
            running.window.resize(to);
            running.frames.clear();
            running.player.wait(500ms);
            slowest = std::max(slowest, std::ranges::max(running.frames));
        }
        state.SetIterationTime(slowest);
    }
}
BENCHMARK(resizeAcrossTheThreshold)
    ->Apply(onEachPath)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

double secondsToShow(TimedWindow& running) {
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

/// The busiest level against one full-screen picture, presenting included.
void drawingInTheWindow(benchmark::State& state) {
    const DrawingPath path = drawingPathOf(state, 1);
    TimedWindow running(path);
    state.SetLabel(pathName(running.window.renderer(), path));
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
BENCHMARK(drawingInTheWindow)->Apply(onEachPathWith<36>)->Iterations(1)->Unit(benchmark::kSecond);

/// A frame is late if it comes half a step or more after it was due.
/// The cores kept busy are the game's, all of its threads, and the X server's.
void frameRateInLevel(benchmark::State& state) {
    const DrawingPath path = drawingPathOf(state, 1);
    TimedWindow running(path);
    state.SetLabel(pathName(running.window.renderer(), path));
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
BENCHMARK(frameRateInLevel)->Apply(onEachPathWith<22, 36>)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace flourfling
