/*
 * Builds the table that the time trials run on: three kitchens first, then a definition for each
 * with its times, fill frames and save key. `TrialRules` uses the places in `nextItemRef` as slot
 * numbers and counts them to choose a fill frame. So a change to a shelf's kinds needs a matching
 * change to the frames.
 */
#include "timetrial/trial_definition.hpp"

#include "level/obstacles/kinds.hpp"

namespace flourfling {

// No kind may stand twice on a shelf: a hit clears the first slot of its kind, so the second would
// stay needed and the cake would never be done.
std::vector<TrialDefinition> trialDefinitions() {
    using enum ItemKind;
    // The moving shelves have the same two heights, 0 and -500, in opposite order and with the
    // same 3000 ms. Plants and jello name the shelf they stand on, so a renamed shelf needs its
    // `on` changed too.
    const Kitchen easy{
        .nextItemRef = {berry, egg, milk, sprinkles},
        .bowlX = 2400,
        .cameraStartOffset = -230,
        .obstacles = {movingShelf("shelf", {midX - 300, 0}, {Axis::y, -500, 3000ms}, rough),
                      movingShelf("shelf2", {midX + 500, -500}, {Axis::y, 0, 3000ms}, rough),
                      shelfBlock("shelfJello", {midX + 100, -100}, rough),
                      jelloPad("jello", on("shelfJello")),
                      pottedPlant("obstacle_planta1", on("shelf")),
                      pottedPlant("obstacle_planta2", on("shelf2"))}};

    // Both pans take their x from `shelf`, 320 less and 310 more, so they follow when it is placed
    // elsewhere.
    const Kitchen normal{
        .nextItemRef = {butter, chocolate, cream, lemon, strawberry},
        .bowlX = 2100,
        .obstacles = {
            shelfBlock("shelf", {midX, letterboxOffset - 50}, smooth),
            movingShelf("shelf2", {1900, letterboxOffset - 500}, {Axis::x, 2300, 2500ms}, smooth),
            jelloPad("jello", on("shelf")),
            spinningPan("obstacle_sarten1", {at("shelf") - 320, bowlY - 245}),
            spinningPan("obstacle_sarten2", {at("shelf") + 310, bowlY - 245})}};

    const Kitchen hard{
        .nextItemRef = {bakingpowder, cherry, cream, egg, flour, milk},
        .bowlX = 2400,
        .cameraStartOffset = -230,
        .obstacles = {
            shelfBlock("shelf", {midX, letterboxOffset}, slippery),
            movingShelf("shelf2", {2200, bowlY - 500}, {Axis::x, 2600, 2500ms}, slippery),
            shelfBlock("shelf3", {at("shelf") - 300, letterboxOffset - 115}, slippery),
            jelloPad("jello", on("shelf")),
            spinningPan("obstacle_sarten1", {at("shelf") - 500, at("shelf") - 300}, clockwise),
            spinningPan("obstacle_sarten2", {at("shelf") - 100, at("shelf") - 550}, anticlockwise),
            spinningPan("obstacle_sarten3", {bowlX - 600, bowlY - 300}, {.startImpulse = 120})}};

    // `fillFrameByProgress` needs a frame for each count from none to one short of the shelf: easy
    // has four kinds and four frames, for 0 to 3 delivered. The full count needs none, as
    // `onShotResolved` starts the next cake before it draws.
    return {
        {.sceneName = scene::TT_levelEasy,
         .kitchen = easy,
         .trialStartTime = 60s,
         .trialTimeBonus = 12s,
         .retryCooldown = 2000ms,
         .fillFrameByProgress = {1, 2, 4, 6},
         .bestCakesKey = key::maxCakesEasy,
         .resultOverlay = scene::endGameTTOverlay_easy,
         .timeoutLeaderboard = Leaderboard::cakesEasyLeaderboard},

        {.sceneName = scene::TT_levelNormal,
         .kitchen = normal,
         .trialStartTime = 60s,
         .trialTimeBonus = 12s,
         .retryCooldown = 2000ms,
         .fillFrameByProgress = {1, 2, 3, 4, 5},
         .bestCakesKey = key::maxCakesNormal,
         .resultOverlay = scene::endGameTTOverlay_normal},

        {.sceneName = scene::TT_levelHard,
         .kitchen = hard,
         .trialStartTime = 70s,
         .trialTimeBonus = 15s,
         .retryCooldown = 3000ms,
         .fillFrameByProgress = {1, 2, 3, 4, 5, 6},
         .bestCakesKey = key::maxCakesHard,
         .resultOverlay = scene::endGameTTOverlay_hard},
    };
}

} // namespace flourfling
