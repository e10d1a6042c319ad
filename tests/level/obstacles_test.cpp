/*
 * Checks how the things standing in a level act on a shot: jellos that bounce it, moving shelves,
 * spinning and hanging pans, and the drawing order around the pulled item. The jello test runs
 * once per JelloCase and compares the item's speed just before and just after the bounce. The
 * other tests read positions and rotations at set times, so their waits are part of what they
 * check.
 */
#include "support/game_test.hpp"

namespace flourfling {
namespace {

struct JelloCase {
    int level;
    /// What comes back of the item's speeds across and down.
    float across;
    // Both bounds are positive factors of the falling speed. With 1.1 and 1.25, an item that falls
    // at 600 must leave upwards at 660 to 750.
    float leastUp;
    float mostUp;
};

class JelloTest : public GameTest, public testing::WithParamInterface<JelloCase> {};

TEST_P(JelloTest, ThrowsTheItemUpAndKeepsTheShotOpen) {
    const auto [level, across, leastUp, mostUp] = GetParam();
    playLevel(level);
    // The item starts above the jello and already moves down (y grows downwards), so the loop
    // below runs at least once and fills in the speed that the ratio divides by.
    throwFrom(object("jello").position() - Vec2{10, 130}, {60, 500});
    Vec2 before;
    // Goes on one physics step at a time, so that "before" ends as the speed of the last step
    // before the bounce, with hardly any gravity in between.
    while (item().body().linearVelocity().y > 0) {
        before = item().body().linearVelocity();
        game->wait(stepTime);
    }

    // Divides x by x and y by y. The bounce turns y round, so its ratio is negative and is negated
    // for the check.
    const Vec2 ratio = item().body().linearVelocity() / before;
    EXPECT_NEAR(ratio.x, across, 0.01);
    EXPECT_THAT(-ratio.y, testing::AllOf(testing::Ge(leastUp), testing::Le(mostUp)));
    game->wait(100ms);
    EXPECT_GT(sprite("jello").frame(), 1);
    EXPECT_TRUE(item().isVisible());
}

INSTANTIATE_TEST_SUITE_P(, JelloTest,
                         testing::Values(JelloCase{3, 1 / 1.5F, 1.1F, 1.25F},
                                         JelloCase{5, 1 / 1.5F, 1.35F, 1.45F},
                                         JelloCase{6, 1, 1.05F, 1.25F},
                                         JelloCase{29, 1, 4.0F, 4.25F}),
                         [](const auto& test) { return fmt::format("level{}", test.param.level); });

using ObstaclesTest = GameTest;

TEST_F(ObstaclesTest, MoversWaitForTheCardCarryTheirRidersAndFinishTheirLastLeg) {
    unlockAllLevels(platform());
    reachMenu(*game);
    reachLevelSelect(*game);
    enterLevel(*game, 30);
    // The card is still open, so the mover must stand at its start.
    game->wait(1s);
    EXPECT_EQ(object("tabla2").position().x, 2100);

    game->tap({640, 660});
    game->wait(1s);
    // The bowl's parts are separate objects, and each must have moved the same 150 as the shelf
    // that carries them, or the bowl would come apart.
    for (const char* name : {"tabla2", "bowlBot", "bowlLimit", "fill"}) {
        EXPECT_NEAR(object(name).position().x, 2250, 0.01) << name;
    }
    EXPECT_NEAR(object("bowlRight").position().x, 2250 + 135, 0.01);
    EXPECT_THAT(object("obstacle_planta1").position() - object("shelf2").position(),
                IsNear(Vec2{0, -180}, 0.01));

    game->wait(3s);
    while (overlay().empty()) {
        wasteShot(*game);
    }
    game->wait(2s);
    const float restX = object("tabla2").position().x;
    // The two ends of the path. A mover that stopped as soon as the level ended could rest
    // anywhere between them.
    EXPECT_THAT(restX, testing::AnyOf(2100, 2400));
    game->wait(1s);
    EXPECT_EQ(object("tabla2").position().x, restX);
}

TEST_F(ObstaclesTest, SpinningPansTurnSteadilyInTheirOwnSenses) {
    playLevel(36);
    game->wait(60s);
    const float first = object("obstacle_sarten1").rotation();
    const float second = object("obstacle_sarten2").rotation();
    game->wait(10s);
    // Rotation is in degrees and keeps adding up over full turns: 1719 degrees more after 10 s is
    // 30 radians, or 3 per second. The second pan must turn the other way.
    EXPECT_NEAR(toRadians(object("obstacle_sarten1").rotation() - first) / 10, 3, 0.5);
    EXPECT_LT(toRadians(object("obstacle_sarten2").rotation() - second) / 10, -2);
}

TEST_F(ObstaclesTest, AHangingPanIsStillUntilItIsHitAndItsBrakeStopsItAgain) {
    playLevel(5);
    const DisplayObject& pan = object("obstacle_sarten1");
    EXPECT_NEAR(pan.rotation(), 0, 0.1);
    throwFrom(pan.position() + Vec2{-200, 30}, {700, 0});
    // The shot comes from the left and a little below the pan's position, which turns it to
    // negative angles.
    EXPECT_TRUE(game->waitUntil([&] { return pan.rotation() < -15; }, 2s));
    game->wait(30s);
    const float rest = pan.rotation();
    game->wait(500ms);
    // Two equal readings half a second apart show that the pan has stopped, not that it is just
    // swinging through; it may rest up to 6 degrees off.
    EXPECT_NEAR(pan.rotation(), rest, 0.01);
    EXPECT_NEAR(rest, 0, 6);
}

TEST_F(ObstaclesTest, PlantsAloneStayInFrontOfThePulledItem) {
    playLevel(11);
    game->down(slingPoint(*game));
    game->move({200, 500});
    std::vector<std::string> order;
    for (const DisplayObject* shown : shownObjects(platform())) {
        if (shown->name() == "item" || shown->name().starts_with("obstacle")) {
            order.push_back(shown->name());
        }
    }
    // The list runs from back to front, so the jar is behind the pulled item and the plant covers
    // it.
    EXPECT_THAT(order, ElementsAre("obstacle_cookiejar1", "item", "obstacle_planta1"));
}

} // namespace
} // namespace flourfling
