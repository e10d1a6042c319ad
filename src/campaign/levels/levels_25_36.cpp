/*
 * Supplies levels 25 to 36. Levels 25 to 29 have five kinds, which by Stock's defaults gives 15
 * shots for 5 hits, and levels 30 to 36 have six, for 18 shots and 6 hits. None of them sets
 * spinFactor or topLimitY, so both stay as usual. The constants and helpers ahead of the list hold
 * what several levels or entries share, and closingShelvesAnd builds the whole obstacle list of
 * levels 32 and 34.
 */
#include "campaign/levels/levels.hpp"

namespace flourfling {
namespace {

// Levels 30 and 35 both use this for a bowl whose .bowlX is 2100, so the x of 2400 lies 300
// further on. It is a fixed number: a new .bowlX in either level changes that distance unless this
// changes too.
constexpr Travel bowlTravel{Axis::x, 2400, 2000ms};

// Gives back a stronger copy. The spin comes in by value, so the presets clockwise and
// anticlockwise keep their own torques for the other levels. A positive factor keeps the sign of
// each torque: 20 would become 30, and -20 would become -30. The other fields, startImpulse among
// them, pass through unchanged.
Spin harder(Spin spin) {
    spin.startTorque *= 1.5F;
    spin.spinTorque *= 1.5F;
    return spin;
}

/// The two jello shelves that close over the bowl in levels 32 and 34, with what stands before
/// them, followed by the level's own obstacles.
std::vector<ObstacleEntry> closingShelvesAnd(const Jello& fixedJello, const Jello& slidingJellos,
                                             std::initializer_list<ObstacleEntry> more = {}) {
    // The numbers fit a bowl at 2300, the .bowlX of both levels. shelf2 starts at 1900 and shelf3
    // at 2700, 400 to either side, and their travels name 2150 and 2450, 150 to either side.
    // Between these positions the distance shrinks from 800 to 300. Both travels need the same
    // 2000 ms to stay in step. These x values are fixed, so another .bowlX would leave the pair
    // off centre.
    std::vector<ObstacleEntry> obstacles{
        shelfBlock("shelf", {midX, letterboxOffset}, slippery),
        movingShelf("shelf2", {1900, bowlY - 400}, {Axis::x, 2150, 2000ms}, slippery),
        movingShelf("shelf3", {2700, bowlY - 400}, {Axis::x, 2450, 2000ms}, slippery),
        shelfBlock("shelf4", {bowlX - 400, bowlY - 100}, slippery),
        jelloPad("jello", on("shelf"), fixedJello),
        jelloPad("jello2", on("shelf2"), slidingJellos),
        jelloPad("jello3", on("shelf3"), slidingJellos),
        cookieJar("obstacle_cookiejar1", on("shelf4")),
        hangingLamp({at("shelf"), letterboxOffset - 800}),
    };
    // Goes behind the 9 shared entries, so that level 34 can place its pan by at("shelf"), which
    // already stands in the list. Level 32 passes nothing here.
    obstacles.insert(obstacles.end(), more);
    return obstacles;
}

} // namespace

std::vector<LevelDefinition> levels25To36() {
    using enum ItemKind;
    // Level 27 puts one jar of each sort on shelf2 and on shelf3, all four with a bounce of 0.8.
    constexpr CookieJar lowerJar{.bounce = 0.8F};
    // The offset of -300 in y is all that sets this jar apart from lowerJar; without it, both jars
    // of a shelf would be placed alike.
    constexpr CookieJar upperJar{.bounce = 0.8F, .offset = {0, -300}};
    // Used in levels 34 and 36. A divisor of 1 leaves what it divides unchanged. The rest stays at
    // Jello's defaults, which makes this a different jello from springy(1), where bounce and
    // friction are set to 1.5 and 0.3 as well.
    const Jello keepsSpeed{.jelloVxDivisor = 1};

    // In levels 29, 32, 33, 34 and 36 .bowlX and cameraStartOffset add up to 2170, as in 2400 -
    // 230. Levels 30 and 35, with the moving bowl, come to 1870 and 1670, so the sum is no rule
    // for them. Level 27 has its jello on a shelf at bowlX + 400, past the bowl. Level 35 needs
    // its honeyJar entry because it sets needsHoney, and it places its two pans at the same
    // offsets from bowlX and bowlY as level 18.
    return {
        {.levelNumber = 25,
         .stock = {{berry}, {butter}, {chocolate}, {flour}, {milk}},
         .bowlX = 2300,
         .cameraStartOffset = -430,
         .obstacles = {shelfBlock("shelf", {1000, letterboxOffset}, rough),
                       shelfBlock("shelf2", {1800, letterboxOffset}, rough),
                       movingShelf("shelf3", {2100, bowlY - 350}, {Axis::x, 2500, 2500ms},
                                   slippery),
                       jelloPad("jello", on("shelf"), springy()),
                       jelloPad("jello2", on("shelf2"), springy()),
                       hangingLamp({1400, letterboxOffset - 700}),
                       lampLine({1250, letterboxOffset - 1000}),
                       spinningPan("obstacle_sarten1", {1400, letterboxOffset - 50})}},

        {.levelNumber = 26,
         .stock = {{cherry}, {chocolate}, {cream}, {lemon}, {strawberry}},
         .bowlX = 2100,
         .obstacles = {movingShelf("shelf", {midX, 0}, {Axis::y, -250, 2000ms}, slippery),
                       shelfBlock("shelf2", {bowlX - 350, bowlY - 170}, smooth),
                       jelloPad("jello", on("shelf")),
                       cookieJar("obstacle_cookiejar1", on("shelf2")),
                       hangingLamp({at("shelf"), letterboxOffset - 900})}},

        {.levelNumber = 27,
         .stock = {{bakingpowder}, {berry}, {egg}, {flour}, {milk}},
         .bowlX = 1900,
         .obstacles = {shelfBlock("shelf", {bowlX + 400, bowlY - 200}, smooth),
                       shelfBlock("shelf2", {bowlX + 700, bowlY - 300}, smooth),
                       shelfBlock("shelf3", {bowlX - 420, bowlY - 230}, smooth),
                       jelloPad("jello", on("shelf")),
                       cookieJar("obstacle_cookiejar1", on("shelf2"), lowerJar),
                       cookieJar("obstacle_cookiejar2", on("shelf2"), upperJar),
                       cookieJar("obstacle_cookiejar3", on("shelf3"), lowerJar),
                       cookieJar("obstacle_cookiejar4", on("shelf3"), upperJar)}},

        {.levelNumber = 28,
         .stock = {{butter}, {chocolate}, {cream}, {lemon}, {sprinkles}},
         .bowlX = 2100,
         .obstacles = {shelfBlock("shelf", {midX, letterboxOffset - 50}, smooth),
                       movingShelf("shelf2", {1900, letterboxOffset - 500}, {Axis::x, 2300, 2500ms},
                                   smooth),
                       jelloPad("jello", on("shelf")),
                       spinningPan("obstacle_sarten1", {at("shelf") - 320, bowlY - 245}),
                       spinningPan("obstacle_sarten2", {at("shelf") + 310, bowlY - 245})}},

        {.levelNumber = 29,
         .stock = {{bakingpowder}, {berry}, {egg}, {flour}, {strawberry}},
         .bowlX = 2400,
         .cameraStartOffset = -230,
         .obstacles = {shelfBlock("shelf", {bowlX - 1500, letterboxOffset - 150}, lively),
                       movingShelf("shelf2", {bowlX - 1150, 0}, {Axis::y, -400, 2000ms}, lively),
                       movingShelf("shelf3", {bowlX - 800, 0}, {Axis::y, -400, 2000ms}, lively),
                       shelfBlock("shelf4", {bowlX - 400, letterboxOffset - 300}, lively),
                       jelloPad("jello", on("shelf2"), {.jelloVxDivisor = 1, .jelloVyFactor = -3}),
                       jelloPad("jello2", on("shelf3"), springy()),
                       cookieJar("obstacle_cookiejar1", on("shelf4")),
                       pottedPlant("obstacle_planta1", on("shelf"))}},

        {.levelNumber = 30,
         .stock = {{bakingpowder}, {butter}, {chocolate}, {egg}, {milk}, {strawberry}},
         .bowlX = 2100,
         .cameraStartOffset = -230,
         .obstacles = {movingBowl(bowlTravel),
                       shelfBlock("shelf", {midX - 300, letterboxOffset - 200}, lively),
                       movingShelf("shelf2", {2100, letterboxOffset - 530}, {Axis::x, 2400, 800ms},
                                   lively),
                       pottedPlant("obstacle_planta1", on("shelf2")),
                       cookieJar("obstacle_cookiejar1", on("shelf")),
                       spinningPan("obstacle_sarten1", {at("shelf") + 400, at("shelf") - 350})}},

        {.levelNumber = 31,
         .stock = {{bakingpowder}, {cherry}, {cream}, {flour}, {lemon}, {sprinkles}},
         .bowlX = 1500,
         .cameraStartOffset = -130,
         .obstacles = {shelfBlock("shelf", {bowlX - 300, bowlY + 15}, smooth),
                       cookieJar("obstacle_cookiejar1", on("shelf")),
                       spinningPan("obstacle_sarten1", {bowlX - 240, bowlY - 330},
                                   harder(clockwise)),
                       spinningPan("obstacle_sarten2", {bowlX + 240, bowlY - 330},
                                   harder(anticlockwise))}},

        {.levelNumber = 32,
         .stock = {{bakingpowder}, {berry}, {butter}, {chocolate}, {milk}, {strawberry}},
         .bowlX = 2300,
         .cameraStartOffset = -130,
         .obstacles = closingShelvesAnd({.jelloVxDivisor = 1.3F}, {})},

        {.levelNumber = 33,
         .stock = {{cherry}, {cream}, {egg}, {flour}, {lemon}, {sprinkles}},
         .bowlX = 2300,
         .cameraStartOffset = -130,
         .obstacles = {shelfBlock("shelf", {midX - 400, letterboxOffset}, smooth),
                       shelfBlock("shelf2", {midX, letterboxOffset}, smooth),
                       shelfBlock("shelf3", {midX + 400, letterboxOffset}, smooth),
                       longShelfBlock("shelf4", {bowlX, letterboxOffset - 500}, {smooth}),
                       jelloPad("jello", on("shelf")), jelloPad("jello2", on("shelf3")),
                       cookieJar("obstacle_cookiejar1", on("shelf2")),
                       spinningPan("obstacle_sarten1", {at("shelf2"), at("shelf2") - 400})}},

        {.levelNumber = 34,
         .stock = {{bakingpowder}, {butter}, {cream}, {egg}, {milk}, {strawberry}},
         .bowlX = 2300,
         .cameraStartOffset = -130,
         .obstacles = closingShelvesAnd(
             keepsSpeed, keepsSpeed,
             {spinningPan("obstacle_sarten1", {at("shelf") - 350, at("shelf") - 200})})},

        {.levelNumber = 35,
         .stock = {{bakingpowder}, {cherry}, {chocolate}, {egg}, {flour}, {milk}},
         .needsHoney = true,
         .bowlX = 2100,
         .cameraStartOffset = -430,
         .obstacles = {movingBowl(bowlTravel, /*scale=*/1.33F, lively),
                       shelfBlock("shelf", {bowlX - 350, letterboxOffset - 400}, slippery),
                       honeyJar(on("shelf")),
                       spinningPan("obstacle_sarten1", {bowlX - 1050, bowlY - 260}, clockwise),
                       spinningPan("obstacle_sarten2", {bowlX - 650, bowlY - 500}, anticlockwise),
                       longShelfBlock("longShelf", {bowlX + 100, letterboxOffset - 750},
                                      {.surface = lively,
                                       .scale = 1.33F,
                                       .drawLayer = DrawLayer::obstacleLayer})}},

        {.levelNumber = 36,
         .stock = {{bakingpowder}, {berry}, {chocolate}, {cream}, {flour}, {lemon}},
         .bowlX = 2400,
         .cameraStartOffset = -230,
         .obstacles =
             {shelfBlock("shelf", {midX, letterboxOffset}, slippery),
              movingShelf("shelf2", {2200, bowlY - 500}, {Axis::x, 2600, 2500ms}, slippery),
              shelfBlock("shelf3", {at("shelf") - 300, letterboxOffset - 115}, slippery),
              jelloPad("jello", on("shelf"), keepsSpeed),
              spinningPan("obstacle_sarten1", {at("shelf") - 500, at("shelf") - 300}, clockwise),
              spinningPan("obstacle_sarten2", {at("shelf") - 100, at("shelf") - 550},
                          anticlockwise),
              spinningPan("obstacle_sarten3", {bowlX - 600, bowlY - 300}, {.startImpulse = 120})}},
    };
}

} // namespace flourfling
