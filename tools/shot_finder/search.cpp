#include "search.hpp"

#include "harness/child_process.hpp"
#include "harness/inspect.hpp"
#include "harness/routes.hpp"
#include "level/world.hpp"

#include <array>

namespace flourfling {
namespace {

/// A shot that takes longer has been bouncing about, and would not do the same twice.
constexpr GameTime longestShot = 8s;

/// The slowest thing that moves is back where it was after 8 s, and most after 5 s.
constexpr Steps longestDelay = 5s;

/// The finger has to stay on the screen.
constexpr Vec2 leastPull{-355, -60};
constexpr Vec2 mostPull{-60, 335};

/// The search goes on for a perfect shot for this many tries, and for any shot for that many.
constexpr int triesForPerfect = 2500;
constexpr int triesForAny = 60'000;

constexpr std::array<Aim, neighbourCount> nudges{{
    {Steps{0}, {2, 0}},
    {Steps{0}, {-2, 0}},
    {Steps{0}, {0, 2}},
    {Steps{0}, {0, -2}},
    {Steps{0}, {2, 2}},
    {Steps{0}, {-2, -2}},
    {Steps{0}, {2, -2}},
    {Steps{0}, {-2, 2}},
    {Steps{2}, {}},
    {Steps{-2}, {}},
}};

bool wouldSucceed(Player& player, const Aim& aim, Goal goal) {
    return ChildProcess([&] { return play(player, aim, goal); }).succeeded();
}

int countGoodNeighbours(Player& player, const Aim& aim, Goal goal) {
    return static_cast<int>(std::ranges::count_if(nudges, [&](const Aim& nudge) {
        return wouldSucceed(player, {aim.delay + nudge.delay, aim.pull + nudge.pull}, goal);
    }));
}

Aim randomAim(Random& random) {
    const auto delay = random.index(static_cast<std::size_t>(longestDelay.count()));
    return {.delay = Steps(delay + 2),
            .pull = {std::round(random.between(leastPull.x, mostPull.x)),
                     std::round(random.between(leastPull.y, mostPull.y))}};
}

} // namespace

bool play(Player& player, const Aim& aim, Goal goal) {
    Platform& platform = player.platform();
    DisplayObject& item = objectNamed(platform, "item");
    const Lifetime watching;
    bool isInBowl = false;
    item.body().onCollision(watching, [&](const DisplayObject& other) {
        isInBowl = isInBowl || other.body().myName() == tag::bowlLimit;
    });

    player.wait(aim.delay);
    shoot(player, aim.pull);
    const bool hasEnded = player.waitUntil([&] { return !item.isVisible(); }, longestShot);
    if (!hasEnded || goal == Goal::itemInBowl) {
        return hasEnded && isInBowl;
    }
    // A jar that falls elsewhere is back within the step; one in the bowl is gone for good.
    return player.waitUntil([&] { return findObject(platform, "obstacle_honey1") == nullptr; }, 3s);
}

std::optional<FoundAim> findAim(Player& player, Goal goal) {
    Random random(1);
    std::optional<FoundAim> best;
    for (int tries = 0; tries < (best ? triesForPerfect : triesForAny); ++tries) {
        const Aim aim = randomAim(random);
        if (!wouldSucceed(player, aim, goal)) {
            continue;
        }
        const int goodNeighbours = countGoodNeighbours(player, aim, goal);
        if (!best || goodNeighbours > best->goodNeighbours) {
            best = {aim, goodNeighbours};
        }
        if (goodNeighbours == neighbourCount) {
            break;
        }
    }
    return best;
}

} // namespace flourfling
