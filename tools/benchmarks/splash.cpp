#include "level/level_scene.hpp"
#include "platform/display/emitter.hpp"
#include "timed_window.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>

namespace flourfling {
namespace {

/// As long as a level shows a splash before it takes it away.
constexpr auto splashShown = 2s;

/// The largest splash that a particle file may ask for, in the busiest kitchen, with every particle
/// held still on screen at its largest for all of its life. A frame is late if it comes half a step
/// or more after it was due.
void largestSplash(benchmark::State& state) {
    const DrawingPath path = drawingPathOf(state, 0);
    TimedWindow running(path);
    startLevel(running.player, levelCount);
    World& world = dynamic_cast<LevelScene&>(*running.game.platform().scenes().scene()).world();
    const EmitterParams largest{
        .texture = running.game.platform().stage().pictures.load("assets/splash.png"),
        .particleCount = mostParticles,
        .lifespan = {longestParticleLife, longestParticleLife},
        .size = {largestParticle, largestParticle}};
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<double>& frames = running.frames;
        frames.clear();
        auto& splash = world.game.add<Emitter>(world.forkRestPoint(), largest);
        running.player.wait(std::min(
            std::chrono::duration_cast<GameTime>(std::chrono::duration<float>(longestParticleLife)),
            GameTime(splashShown)));
        splash.remove();
        const auto late = std::ranges::count_if(
            frames, [](double seconds) { return seconds >= 1.5 * toSeconds(stepTime); });
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["mean_ms"] =
            std::reduce(frames.begin(), frames.end()) / static_cast<double>(frames.size()) * milli;
        state.counters["slowest_ms"] = std::ranges::max(frames) * milli;
        state.counters["on_time_percent"] =
            100 * (1 - static_cast<double>(late) / static_cast<double>(frames.size()));
    }
    state.SetLabel(pathName(running.window.renderer(), path));
}
BENCHMARK(largestSplash)->Apply(onEachPath)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace flourfling
