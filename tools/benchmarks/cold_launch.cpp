#include "game/shipped_files.hpp"
#include "timed_window.hpp"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace flourfling {
namespace {

/// As on a machine just started, where nothing of the game has been read yet. Only root may.
bool dropThePageCache() {
    sync();
    std::ofstream caches("/proc/sys/vm/drop_caches");
    return static_cast<bool>(caches << "3\n" << std::flush);
}

/// Times `launch` with an empty page cache before each run, or says why it cannot.
template <typename Launch>
void fromColdCache(benchmark::State& state, const Launch& launch) {
    for ([[maybe_unused]] auto iteration : state) {
        if (!dropThePageCache()) {
            state.SkipWithError("dropping the page cache needs root");
            return;
        }
        state.SetIterationTime(launch());
    }
}

/// As launchToFirstFrame, but with the game's program, libraries and files all on the disk alone.
void launchToFirstFrameFromColdCache(benchmark::State& state) {
    const Resources resources = Resources::ofThisProgram(programName);
    const std::string command =
        fmt::format("'{}/flourfling' --version >/dev/null", resources.root().string());
    fromColdCache(state, [&] {
        std::optional<TimedWindow> running;
        return secondsFor([&] {
            benchmark::DoNotOptimize(std::system(command.c_str()));
            checkShippedFiles(resources);
            running.emplace();
        });
    });
}
BENCHMARK(launchToFirstFrameFromColdCache)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void checkingTheShippedFilesFromColdCache(benchmark::State& state) {
    const Resources resources = Resources::ofThisProgram(programName);
    fromColdCache(state, [&] { return secondsFor([&] { checkShippedFiles(resources); }); });
}
BENCHMARK(checkingTheShippedFilesFromColdCache)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace flourfling
