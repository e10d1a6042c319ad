/*
 * Measures what a step and a drawn frame cost in play. One benchmark times flights through the
 * last level, stepped by the whole game and by the physics alone. The other draws a shot in each
 * level and sets the dearest against a single picture over the whole screen. The results are in
 * the counters, since the benchmarks' own times include launching, menus and loading.
 */
#include "harness/headless_game.hpp"
#include "harness/inspect.hpp"
#include "harness/routes.hpp"
#include "level/level_scene.hpp"
#include "stopwatch.hpp"

#include <benchmark/benchmark.h>

namespace flourfling {
namespace {

/// Steep enough to touch nothing for as long as it is timed.
constexpr Vec2 lob{-60, 300};
constexpr int stepsOfFlight = 120;

// Expects the last level open with its recipe card closed, and leaves it so again.
template <typename Step>
double secondsPerStepOfFlight(HeadlessGame& game, const Step& step) {
    shoot(game, lob);
    const double seconds = secondsFor([&] {
        for (int i = 0; i < stepsOfFlight; ++i) {
            step();
        }
    });
    // Quitting and entering again gives the next flight an untouched kitchen. None of this is
    // timed.
    game.back();
    game.press("YES");
    game.wait(fadeTime);
    enterLevel(game, levelCount);
    closeRecipeCard(game);
    return seconds / stepsOfFlight;
}

/// The same flight through the same kitchen, once as the game and once as Box2D alone.
void stepOfLevel36(benchmark::State& state) {
    HeadlessGame game;
    unlockAllLevels(game.platform());
    startLevel(game, levelCount);
    double whole = 0;
    double bare = 0;
    for ([[maybe_unused]] auto iteration : state) {
        whole += secondsPerStepOfFlight(game, [&] { game.platform().step(); });
        // Looked up anew in each iteration, because every timed flight leaves its level and enters
        // it again, which would outdate a reference kept from before.
        auto& physics =
            dynamic_cast<LevelScene&>(*game.platform().scenes().scene()).world().physics;
        bare += secondsPerStepOfFlight(game, [&] { physics.stepBare(); });
    }
    state.counters["step_us"] = {whole * micro, benchmark::Counter::kAvgIterations};
    state.counters["box2d_us"] = {bare * micro, benchmark::Counter::kAvgIterations};
    // Both sums cover the same iterations, so their ratio needs no averaging.
    state.counters["ratio"] = whole / bare;
}
BENCHMARK(stepOfLevel36)->Iterations(50)->Unit(benchmark::kMillisecond);

double secondsPerDraw(HeadlessGame& game, int frames) {
    double seconds = 0;
    for (int frame = 0; frame < frames; ++frame) {
        // One step passes before each draw, outside the timing, so that successive frames show the
        // flight moving on.
        game.wait(stepTime);
        seconds += secondsFor([&] { game.draw(); });
    }
    return seconds / frames;
}

/// One picture over the whole screen, as it is and as the camera would zoom it.
void measureOnePicture(benchmark::State& state, HeadlessGame& game) {
    DisplayObject& picture = *shownObjects(game.platform()).front();
    state.counters["picture_ms"] = secondsPerDraw(game, 100) * milli;
    // The scale is not set back, so the plain measurement has to come first.
    picture.setScale(1.1F);
    state.counters["zoomed_picture_ms"] = secondsPerDraw(game, 100) * milli;
}

/// Every level is drawn through a shot across the kitchen; the dearest is reported.
void drawingTheBusiestLevel(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        HeadlessGame game;
        const Stage& stage = game.platform().stage();
        measureOnePicture(state, game);
        unlockAllLevels(game.platform());
        reachMenu(game);
        reachLevelSelect(game);

        double worst = 0;
        std::size_t loadsInPlay = 0;
        for (int level = 1; level <= levelCount; ++level) {
            enterLevel(game, level);
            closeRecipeCard(game);
            // The first draw may load pictures and glyphs. Doing it before the count starts leaves
            // only what is loaded during the shot.
            game.draw();
            const auto loads = [&] {
                return stage.pictures.decodedSoFar() + stage.fonts.rasterisedSoFar();
            };
            const std::size_t loadsBefore = loads();
            shoot(game, {-200, 200});
            // Keeps the highest mean of a level's frames, not the slowest single frame.
            if (const double seconds = secondsPerDraw(game, stepsOfFlight); seconds > worst) {
                worst = seconds;
                state.counters["level"] = level;
            }
            loadsInPlay += loads() - loadsBefore;
            game.back();
            game.press("YES");
            game.wait(fadeTime);
        }
        state.counters["level_ms"] = worst * milli;
        state.counters["ratio"] = worst * milli / state.counters["picture_ms"];
        state.counters["zoomed_ratio"] = worst * milli / state.counters["zoomed_picture_ms"];
        state.counters["loads_in_play"] = static_cast<double>(loadsInPlay);
    }
}
// One iteration is enough, as it already goes through all levels.
BENCHMARK(drawingTheBusiestLevel)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace flourfling
