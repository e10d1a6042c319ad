#include "game/game.hpp"
#include "game/shipped_files.hpp"
#include "harness/script.hpp"
#include "harness/temp_folder.hpp"
#include "platform/core/error.hpp"
#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "platform/window.hpp"
#include "timed_window.hpp"
#include "window_size.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace flourfling {
namespace {

/// Set only in the copy of this program that plays. It writes there its peak, in kB, and the name
/// of the way that it drew.
constexpr const char* peakFileVariable = "BENCHMARK_PEAK_FILE";

/// One frame is drawn for so many steps, four a second of game time: the campaign's 28 minutes
/// then take a minute or two to draw even in software at 2560 × 1440, rather than as long as
/// they would in real time, and a picture in flight is still drawn wherever it goes. A change of
/// scene or overlay is drawn at once, however soon it comes, so that no scene goes unseen.
constexpr int stepsPerFrame = 15;

/// The names that the benchmark's rows are given.
std::string_view nameOf(DrawingPath path) {
    return path == DrawingPath::openGl ? "openGl" : "software";
}

/// All the recorded wins in a row, in the order that `cat level*.txt` gives them.
std::string recordedWins() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(REPLAYS)) {
        if (const std::string name = entry.path().filename().string();
            name.starts_with("level") && name.ends_with(".txt")) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    std::string script;
    for (const auto& file : files) {
        script += readFile(file).value();
    }
    return script;
}

/// The process's peak resident memory so far, in kB.
std::string peakSoFar() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            std::istringstream fields(line.substr(line.find(':') + 1));
            std::string kilobytes;
            fields >> kilobytes;
            return kilobytes;
        }
    }
    throw Error("the system does not report the peak memory");
}

/// The recorded wins played as the real game is launched, in its window; throws an Error unless
/// they went as recorded. Gives the renderer's name.
std::string playTheCampaign(DrawingPath path) {
    const TempFolder dataFolder;
    const Environment environment{.resources = Resources::ofThisProgram(programName),
                                  .dataFolder = claimFolder(dataFolder.path()),
                                  .audioOutput = AudioOutput::device};
    checkShippedFiles(environment.resources);
    Window window(environment.resources, {.title = "Benchmark",
                                          .icon = "assets/icon.png",
                                          .size = benchmarkWindowSize(),
                                          .drawing = path});
    Game game(window.renderer(), environment);
    Platform& platform = game.platform();

    const auto show = [&] {
        DrawList frame;
        platform.describeFrame(frame);
        window.renderer().draw(frame);
        window.renderer().present();
    };
    int steps = 0;
    std::string shown;
    Player player(platform, [&] {
        platform.step();
        std::string showing = platform.scenes().sceneName() + ' ' + platform.scenes().overlayName();
        if (++steps % stepsPerFrame == 0 || showing != shown) {
            show();
            shown = std::move(showing);
        }
    });
    std::istringstream script(recordedWins());
    std::ostream unread(nullptr);
    runScript(
        player,
        [&](const std::filesystem::path& file) {
            show();
            window.renderer().saveScreenshot(file);
        },
        script, unread);
    return window.renderer().name();
}

/// Reaches the menu as a player would, and leaves it still for a while. Gives the renderer's name.
std::string showTheStillMenu(DrawingPath path) {
    TimedWindow running(path);
    reachMenu(running.player);
    running.runFor(3s);
    return running.window.renderer().name();
}

/// The peak of `play` on one way of drawing, in a fresh copy of this program: the peak only ever
/// rises, and every run before, of this or of other benchmarks, would be in it, as would the
/// memory that the game sets aside once for the whole program.
void peakInAFreshCopy(benchmark::State& state, std::string_view benchmark, DrawingPath path,
                      std::string (*play)(DrawingPath)) {
    if (const char* peakFile = std::getenv(peakFileVariable); peakFile != nullptr) {
        for ([[maybe_unused]] auto iteration : state) {
            std::string drawnWith;
            try {
                drawnWith = play(path);
            } catch (const Error& fault) {
                logLine("The campaign was not won: {}", fault.what());
                state.SkipWithError("the campaign was not won");
                return;
            }
            std::ofstream(peakFile) << peakSoFar() << ' ' << drawnWith;
        }
        return;
    }
    for ([[maybe_unused]] auto iteration : state) {
        const TempFolder folder;
        const std::filesystem::path peakFile = folder.path() / "peak";
        const std::string command = fmt::format(
            "{}='{}' '{}' --benchmark_filter='^{}/{}(/|$)' >/dev/null", peakFileVariable,
            peakFile.string(), std::filesystem::read_symlink("/proc/self/exe").string(), benchmark,
            nameOf(path));
        const auto result = std::system(command.c_str()) == 0 ? readFile(peakFile) : std::nullopt;
        if (!result) {
            state.SkipWithError("the campaign was not won");
            return;
        }
        std::istringstream fields(*result);
        double kilobytes = 0;
        std::string drawnWith;
        fields >> kilobytes >> drawnWith;
        state.counters["peak_MB"] = kilobytes / 1024;
        state.SetLabel(drawnWith);
    }
}

/// The whole campaign in the real window.
void peakMemoryInTheWindow(benchmark::State& state, DrawingPath path) {
    peakInAFreshCopy(state, "peakMemoryInTheWindow", path, playTheCampaign);
}
BENCHMARK_CAPTURE(peakMemoryInTheWindow, openGl, DrawingPath::openGl)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(peakMemoryInTheWindow, software, DrawingPath::software)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

void peakMemoryAtTheMenu(benchmark::State& state, DrawingPath path) {
    peakInAFreshCopy(state, "peakMemoryAtTheMenu", path, showTheStillMenu);
}
BENCHMARK_CAPTURE(peakMemoryAtTheMenu, openGl, DrawingPath::openGl)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(peakMemoryAtTheMenu, software, DrawingPath::software)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace flourfling
