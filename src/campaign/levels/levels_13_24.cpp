/*
 * Supplies levels 13 to 24. Their recipes grow from three kinds to five, each with the default 3
 * items and a need of 1, so levels 13 to 16 allow 9 shots for 3 hits, levels 17 to 23 allow 12 for
 * 4, and level 24 allows 15 for 5. Obstacles hang together by name: on() and at() refer to an
 * entry that stands earlier in the same list. Levels 20 and 22 build on one shared row of shelves
 * from shelfRowAnd.
 */
#include "campaign/levels/levels.hpp"

namespace flourfling {
namespace {

/// The row of shelves that levels 20 and 22 share, followed by the level's own obstacles.
std::vector<ObstacleEntry> shelfRowAnd(const Jello& secondJello,
                                       std::initializer_list<ObstacleEntry> more = {}) {
    // The y given to four of the five shelves, which puts them in one row. The fifth takes its
    // place from shelf4 instead of using this value.
    constexpr int dynamicBot = 0;
    // Sorted by x, the row is shelf3, shelf, shelf4 and shelf2 at midX - 600, - 250, + 100 and +
    // 450, an even step of 350. In that order they carry the plant, the first jello, the cookie
    // jar and the second jello. shelf5 shares shelf4's x and has a y that is 400 less. The shelves
    // come before the things that stand on them, and of these entries only the second jello
    // differs between the two levels.
    std::vector<ObstacleEntry> obstacles{
        shelfBlock("shelf", {midX - 250, dynamicBot}),
        shelfBlock("shelf2", {midX + 450, dynamicBot}),
        shelfBlock("shelf3", {midX - 600, dynamicBot}),
        shelfBlock("shelf4", {midX + 100, dynamicBot}),
        shelfBlock("shelf5", {at("shelf4"), at("shelf4") - 400}, slippery),
        jelloPad("jello", on("shelf")),
        jelloPad("jello2", on("shelf2"), secondJello),
        pottedPlant("obstacle_planta1", on("shelf3")),
        cookieJar("obstacle_cookiejar1", on("shelf4")),
    };
    // Adding these last lets a level's own entries name the shared shelves, as the lamp of level
    // 22 does with at("shelf4"). Level 20 passes none and gets the 9 shared entries; level 22 adds
    // 2 and gets 11. The entries are copied, so the caller's list need not outlive the call.
    obstacles.insert(obstacles.end(), more);
    return obstacles;
}

} // namespace

// In an obstacle's position, bowlX is not the field .bowlX set a few lines before it, because an
// initializer does not see the fields of the object it fills. Keep the two names apart when
// changing a level.
std::vector<LevelDefinition> levels13To24() {
    using enum ItemKind;
    // Where levels 17 and 20 to 23 set cameraStartOffset, it drops by as much as bowlX grows, so
    // the two add up to 2170: 2300 - 130, 2400 - 230 and 2500 - 330. Level 24 departs from this
    // with 2100 - 30. Levels 15 and 21 pair needsHoney with a honeyJar entry, as a finished recipe
    // is a loss while the honey is not in the bowl. In levels 16 and 17 two shelves mirror each
    // other: the y where one starts is the y in the other's travel.
    return {
        {.levelNumber = 13,
         .stock = {{chocolate}, {cream}, {lemon}},
         .bowlX = 2100,
         .spinFactor = quickSpin,
         .obstacles = {movingShelf("shelf", {midX - 400, letterboxOffset - 150},
                                   {Axis::x, 1100, 2500ms}, slippery),
                       movingShelf("shelf2", {midX + 400, letterboxOffset - 150},
                                   {Axis::x, 1400, 2500ms}, slippery),
                       jelloPad("jello", on("shelf")), jelloPad("jello2", on("shelf2")),
                       hangingPan({bowlX - 210, bowlY - 350})}},

        {.levelNumber = 14,
         .stock = {{bakingpowder}, {butter}, {cherry}},
         .bowlX = 1600,
         .spinFactor = quickSpin,
         .obstacles = {lidShelf(), hangingPan({bowlX - 700, bowlY - 330}, /*motorTorque=*/20)}},

        {.levelNumber = 15,
         .stock = {{egg}, {flour}, {strawberry}},
         .needsHoney = true,
         .bowlX = 2000,
         .spinFactor = quickSpin,
         .obstacles = {shelfBlock("shelf", {bowlX - 500, letterboxOffset - 300}, rough),
                       shelfBlock("shelf2", {bowlX - 950, letterboxOffset - 250}, rough),
                       hangingLamp({bowlX - 300, letterboxOffset - 900}),
                       cookieJar("obstacle_cookiejar1", on("shelf2")), honeyJar(on("shelf"))}},

        {.levelNumber = 16,
         .stock = {{bakingpowder}, {chocolate}, {lemon}},
         .bowlX = 2100,
         .spinFactor = quickSpin,
         .obstacles = {movingShelf("shelf", {midX - 200, -200}, {Axis::y, -600, 2000ms}, slippery),
                       movingShelf("shelf2", {midX + 400, -600}, {Axis::y, -200, 2000ms}, slippery),
                       lidShelf(), jelloPad("jello", on("shelf")),
                       jelloPad("jello2", on("shelf2"), springy()),
                       hangingPan({at("shelf") + 300, bowlY - 350})}},

        {.levelNumber = 17,
         .stock = {{berry}, {egg}, {milk}, {sprinkles}},
         .bowlX = 2400,
         .cameraStartOffset = -230,
         .spinFactor = quickSpin,
         .obstacles = {movingShelf("shelf", {midX - 300, 0}, {Axis::y, -500, 3000ms}, rough),
                       movingShelf("shelf2", {midX + 500, -500}, {Axis::y, 0, 3000ms}, rough),
                       shelfBlock("shelfJello", {midX + 100, -100}, rough),
                       jelloPad("jello", on("shelfJello")),
                       pottedPlant("obstacle_planta1", on("shelf")),
                       pottedPlant("obstacle_planta2", on("shelf2"))}},

        {.levelNumber = 18,
         .stock = {{butter}, {cherry}, {cream}, {egg}},
         .bowlX = 2100,
         .spinFactor = quickSpin,
         .obstacles = {lidShelf(DrawLayer::aboveTopShelf),
                       spinningPan("obstacle_sarten1", {bowlX - 1050, bowlY - 260}, clockwise),
                       spinningPan("obstacle_sarten2", {bowlX - 650, bowlY - 500}, anticlockwise)}},

        {.levelNumber = 19,
         .stock = {{chocolate}, {flour}, {lemon}, {strawberry}},
         .bowlX = 2100,
         .topLimitY = lowCeiling,
         .spinFactor = quickSpin,
         .obstacles = {shelfBlock("shelf", {midX, letterboxOffset - 50}, icy),
                       jelloPad("jello", on("shelf")),
                       spinningPan("obstacle_sarten1", {at("shelf") - 320, bowlY - 245}),
                       spinningPan("obstacle_sarten2", {at("shelf") + 320, bowlY - 245})}},

        {.levelNumber = 20,
         .stock = {{bakingpowder}, {berry}, {butter}, {milk}},
         .bowlX = 2500,
         .cameraStartOffset = -330,
         .topLimitY = lowCeiling,
         .spinFactor = quickSpin,
         .obstacles = shelfRowAnd(springy(1.3F))},

        {.levelNumber = 21,
         .stock = {{chocolate}, {egg}, {lemon}, {sprinkles}},
         .needsHoney = true,
         .bowlX = 2400,
         .cameraStartOffset = -230,
         .spinFactor = quickSpin,
         .obstacles = {shelfBlock("shelf", {midX, letterboxOffset - 200}, Surface{.bounce = 0.2F}),
                       shelfBlock("shelf2", {bowlX - 500, letterboxOffset - 200},
                                  Surface{.bounce = 0.2F}),
                       jelloPad("jello", on("shelf")), honeyJar(on("shelf2"), {0, -248}),
                       cookieJar("obstacle_cookiejar1", on("shelf2")),
                       hangingLamp({at("shelf"), letterboxOffset - 900})}},

        {.levelNumber = 22,
         .stock = {{bakingpowder}, {cherry}, {cream}, {flour}},
         .bowlX = 2500,
         .cameraStartOffset = -330,
         .spinFactor = quickSpin,
         .obstacles =
             shelfRowAnd(springy(), {spinningPan("obstacle_sarten1", {bowlX - 250, bowlY - 320}),
                                     hangingLamp({at("shelf4"), letterboxOffset - 900})})},

        {.levelNumber = 23,
         .stock = {{butter}, {chocolate}, {milk}, {strawberry}},
         .bowlX = 2300,
         .cameraStartOffset = -130,
         .spinFactor = quickSpin,
         .obstacles = {shelfBlock("shelf", {1000, letterboxOffset}, rough),
                       shelfBlock("shelf2", {1800, letterboxOffset}, rough),
                       jelloPad("jello", on("shelf"), springy()),
                       jelloPad("jello2", on("shelf2"), springy()),
                       hangingLamp({1400, letterboxOffset - 700}),
                       lampLine({1250, letterboxOffset - 1000}),
                       spinningPan("obstacle_sarten1", {1400, letterboxOffset - 50})}},

        {.levelNumber = 24,
         .stock = {{bakingpowder}, {cream}, {egg}, {lemon}, {sprinkles}},
         .bowlX = 2100,
         .cameraStartOffset = -30,
         .obstacles = {longShelfBlock("longShelf", {1100, letterboxOffset}, {rough}),
                       longShelfBlock("longShelf2", {bowlX, letterboxOffset - 750}, {rough}),
                       shelfBlock("shelf", {bowlX - 350, letterboxOffset - 320},
                                  Surface{.bounce = 0.8F, .friction = 1}),
                       jelloPad("jello", on("longShelf"),
                                {.bounce = 1.5F, .friction = 0.3F, .plateOffsetY = 58}),
                       pottedPlant("obstacle_planta1", on("longShelf"), {-200, -160}),
                       pottedPlant("obstacle_planta2", on("longShelf"), {200, -160}),
                       spinningPan("obstacle_sarten1", {at("longShelf"), bowlY - 350},
                                   {.hubOffsetY = 120})}},
    };
}

} // namespace flourfling
