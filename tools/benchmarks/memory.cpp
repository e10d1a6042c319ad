#include "harness/headless_game.hpp"
#include "harness/routes.hpp"
#include "harness/temp_folder.hpp"
#include "platform/core/malloc_settings.hpp"
#include "platform/core/resources.hpp"
#include "window_size.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace flourfling {
namespace {

/// The real `playtest`, given all 36 recorded wins in a row and a screenshot at the end.
void peakMemoryOverTheCampaign(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const TempFolder folder;
        // The shell stays to read the tool's peak just before it lets the tool's input end.
        const std::string command = fmt::format(
            R"(cd '{}' && mkfifo in && {{ '{}/playtest' --size {}x{} <in >out & }} && exec 3>in &&
               cat '{}'/level*.txt >&3 && echo 'screenshot last.png' >&3 &&
               until [ -e last.png ]; do kill -0 $! || exit; sleep 0.1; done &&
               awk '/VmHWM/ {{ print $2 }}' /proc/$!/status >peak && exec 3>&- && wait $!)",
            folder.path().string(), Resources::ofThisProgram(programName).root().string(),
            benchmarkWindowSize().width, benchmarkWindowSize().height, REPLAYS);
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the campaign was not won");
            return;
        }
        state.counters["peak_MB"] = std::stod(readFile(folder.path() / "peak").value()) / 1024;
    }
}
BENCHMARK(peakMemoryOverTheCampaign)->Iterations(1)->Unit(benchmark::kSecond);

void loseAndRestart(HeadlessGame& game, int times) {
    for (int run = 0; run < times; ++run) {
        while (game.platform().scenes().overlay() == nullptr) {
            wasteShot(game);
        }
        awaitJudge(game);
        game.draw();
        restartLevel(game);
        closeRecipeCard(game);
        game.draw();
    }
}

void heapGrowthOver200Restarts(benchmark::State& state) {
    HeadlessGame game;
    unlockAllLevels(game.platform());
    startLevel(game, 35);
    // Whole rounds of the advert's three entries, until the caches are warm.
    loseAndRestart(game, 30);
    for ([[maybe_unused]] auto iteration : state) {
        const auto before = static_cast<double>(heapBytesInUse());
        loseAndRestart(game, 201);
        state.counters["growth_kB"] = (static_cast<double>(heapBytesInUse()) - before) / 1024;
    }
}
BENCHMARK(heapGrowthOver200Restarts)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace flourfling
