/*
 * Lists the kitchens and recipes of levels 1 to 12 as plain data. A level states only what differs
 * from the defaults in LevelDefinition and Stock. Obstacles refer to each other by name through
 * on(), and each name used stands earlier in the same list; the same names return from level to
 * level, as each has its own list. levelNumber is also the index under which saveResults stores
 * scores and stars, so changing it attaches old records to another level.
 */
#include "campaign/levels/levels.hpp"

namespace flourfling {

std::vector<LevelDefinition> levels1To12() {
    using enum ItemKind;
    // Levels 6, 7, 8 and 10 each take a copy of this entry, so a change here reaches all four. It
    // starts at x 1000 and is given x 1400 and 4000 ms for its travel. The jellos of those levels
    // find it by the name shelf.
    const ObstacleEntry slidingShelf =
        movingShelf("shelf", {1000, letterboxOffset}, {Axis::x, 1400, 4000ms});

    // A bare kind gets 3 items and a need of 1. In {egg, 2} the second value is itemsLeft, so
    // level 3 has 2 + 3 = 5 shots for 2 hits, while {.kind = egg, .recipeNeeds = 2} in level 7
    // keeps 3 items and asks for 2 hits. Level 12 sets both fields and gives 4 + 4 = 8 shots for 4
    // hits.
    return {
        {.levelNumber = 1, .stock = {{bakingpowder}, {egg}}, .bowlX = 1200},

        {.levelNumber = 2, .stock = {{bakingpowder}, {cream}, {egg}}, .bowlX = 1400},

        {.levelNumber = 3,
         .stock = {{egg, 2}, {flour}},
         .bowlX = 2100,
         .obstacles = {shelfBlock("shelf", {1200, letterboxOffset}),
                       jelloPad("jello", on("shelf"), springy())}},

        {.levelNumber = 4,
         .stock = {{butter}, {cherry}, {lemon}},
         .bowlX = 2100,
         .obstacles = {shelfBlock("shelf", {1200, letterboxOffset}),
                       jelloPad("jello", on("shelf"), springy())}},

        {.levelNumber = 5,
         .stock = {{bakingpowder}, {egg}, {flour}},
         .bowlX = 2100,
         .obstacles = {shelfBlock("shelf", {midX, letterboxOffset}),
                       jelloPad("jello", on("shelf"),
                                {.bounceDivisorOverride = {{bakingpowder, 6}, {egg, 7}}}),
                       hangingPan({bowlX - 300, bowlY - 350})}},

        {.levelNumber = 6,
         .stock = {{bakingpowder}, {sprinkles}},
         .bowlX = 2200,
         .cameraStartOffset = -30,
         .obstacles = {slidingShelf, jelloPad("jello", on("shelf"), springy(1))}},

        {.levelNumber = 7,
         .stock = {{chocolate}, {.kind = egg, .recipeNeeds = 2}, {milk}},
         .bowlX = 2200,
         .cameraStartOffset = -30,
         .obstacles = {slidingShelf, jelloPad("jello", on("shelf"))}},

        {.levelNumber = 8,
         .stock = {{butter}, {cream}, {lemon}},
         .bowlX = 2200,
         .cameraStartOffset = -30,
         .spinFactor = quickSpin,
         .obstacles = {slidingShelf, jelloPad("jello", on("shelf")),
                       hangingPan({bowlX - 300, bowlY - 350})}},

        {.levelNumber = 9,
         .stock = {{bakingpowder}, {flour}, {strawberry}},
         .bowlX = 2100,
         .spinFactor = quickSpin,
         .obstacles = {shelfBlock("shelf", {midX, letterboxOffset}),
                       shelfBlock("shelf2", {midX, letterboxOffset - 400}, rough),
                       jelloPad("jello", on("shelf")),
                       pottedPlant("obstacle_planta1", on("shelf2"))}},

        {.levelNumber = 10,
         .stock = {{berry}, {cream}, {egg}},
         .bowlX = 2100,
         .spinFactor = quickSpin,
         .obstacles = {slidingShelf, shelfBlock("shelf2", {midX, letterboxOffset - 400}, rough),
                       jelloPad("jello", on("shelf")),
                       cookieJar("obstacle_cookiejar1", on("shelf2"))}},

        {.levelNumber = 11,
         .stock = {{.kind = egg, .recipeNeeds = 2}, {milk}},
         .bowlX = 2000,
         .spinFactor = quickSpin,
         .obstacles = {shelfBlock("shelf", {midX + 100, letterboxOffset - 120}, rough),
                       shelfBlock("shelf2", {midX + 100, letterboxOffset - 550}, rough),
                       cookieJar("obstacle_cookiejar1", on("shelf")),
                       pottedPlant("obstacle_planta1", on("shelf2"))}},

        {.levelNumber = 12,
         .stock = {{.kind = bakingpowder, .itemsLeft = 4, .recipeNeeds = 2},
                   {.kind = egg, .itemsLeft = 4, .recipeNeeds = 2}},
         .bowlX = 2100,
         .topLimitY = lowCeiling,
         .spinFactor = quickSpin,
         .obstacles = {shelfBlock("shelf", {midX - 200, letterboxOffset}, icy),
                       shelfBlock("shelf2", {midX + 250, letterboxOffset}, icy),
                       jelloPad("jello", on("shelf")),
                       jelloPad("jello2", on("shelf2"), {.plateRotation = 180}),
                       hangingPan({bowlX - 300, bowlY - 350})}},
    };
}

} // namespace flourfling
