/*
 * Checks the slingshot from the pull to the flight and the next item: the stretch, the launch
 * speed, the bounds of the pull, the dotted trail and what an interruption leaves behind. An item
 * counts as launched once its body is dynamic. Screen points and level points differ, since the
 * view may be shifted and scaled. The last test reuses one level through quits and a restart, so
 * that state left over from an earlier run would show.
 */
#include "level/item_catalogue.hpp"
#include "support/game_test.hpp"

namespace flourfling {
namespace {

constexpr Vec2 launchAnchor{360, -270};
// About (365.7, -250), which is not the point that a pull is measured from.
constexpr Vec2 forkRestPoint{400 - 120 / 3.5F, -250};

class SlingshotTest : public GameTest {
protected:
    [[nodiscard]] bool isLaunched() const { return item().body().type() == BodyType::dynamicBody; }
    [[nodiscard]] long dots() const { return std::ranges::count(pictures(), "pointGuide"); }
};

TEST_F(SlingshotTest, ThePullIsElasticAndTheLaunchSpeedFollowsFromPullAndMass) {
    playLevel(1);
    EXPECT_THAT(item().position(), IsNear(forkRestPoint, 0.01));
    const Vec2 pull{-160, 164};
    game->down(slingPoint(*game));
    game->move(slingPoint(*game) + pull);
    // The item follows half the pull, shortened by a thousandth for each unit of that half. The
    // pull is 229.12 long, half is 114.56, so the factor is 0.885 and the item stands at about
    // (289.2, -197.4).
    EXPECT_THAT(item().position(), IsNear(launchAnchor + pull / 2 * (1 - 0.11456F), 0.5));

    game->up(slingPoint(*game) + pull);
    constexpr float powderMass = 5.96F;
    // The speed comes from the finger's whole pull, not from the shortened place of the item:
    // -17.5 / 5.96 × (-160, 164) is about (470, -482), and the 8 is added downwards.
    EXPECT_THAT(item().body().linearVelocity(), IsNear(pull * -17.5F / powderMass + Vec2{0, 8}, 3));
    // The angle follows from the distance to the level's origin: about 350 × 0.07 = 24.5 degrees.
    EXPECT_NEAR(item().rotation(), length(item().position()) * 0.07F, 0.01);

    awaitNextItem(*game);
    EXPECT_EQ(sprite("fill").frame(), 2);
    EXPECT_EQ(item().frame(), kindIndex(ItemKind::egg));
}

TEST_F(SlingshotTest, AFingerThatLeavesTheBoundsLetsGo) {
    playLevel(12);
    // One pair for each side: left, bottom, top and right. The first point still holds the item
    // and the second, one or two units on, lets it go.
    const std::vector<std::pair<Vec2, Vec2>> insideThenOutside{{{2, 380}, {1, 380}},
                                                               {{360, 718}, {360, 719}},
                                                               {{360, 0}, {360, -1}},
                                                               {{759, 380}, {761, 380}}};
    for (const auto& [inside, outside] : insideThenOutside) {
        game->wait(2s);
        game->down(slingPoint(*game));
        game->move(inside);
        EXPECT_FALSE(isLaunched()) << inside;
        game->move(outside);
        EXPECT_TRUE(isLaunched()) << outside;
        // The item has flown already; this just ends the touch, so that the next pass can begin a
        // new one.
        game->up(outside);
        awaitNextItem(*game);
    }
}

TEST_F(SlingshotTest, TheTrailStaysUntilTheNextRelease) {
    playLevel(1);
    shoot(*game, {-100, 100});
    awaitNextItem(*game);
    EXPECT_GT(dots(), 10);
    shoot(*game, {100, 0});
    awaitNextItem(*game);
    // Zero shows two things: the first trail was removed at this release, and the shot to the left
    // added no dots.
    EXPECT_EQ(dots(), 0) << "a flight left of the fork draws none";
}

TEST_F(SlingshotTest, AnAlertInMidPullPutsTheItemBackInTheFork) {
    playLevel(1);
    game->down(slingPoint(*game));
    game->move({100, 600});
    game->back();
    // The finger lifts while the alert is open. That must not launch the item, nor leave the pull
    // half open for the next shot.
    game->up({100, 600});
    game->press("NO");
    EXPECT_THAT(item().position(), IsNear(forkRestPoint, 0.01));

    shoot(*game, {-100, 100});
    EXPECT_TRUE(isLaunched());
}

TEST_F(SlingshotTest, AShotTakenWhileTheFirstItemStillSlidesInFliesFreely) {
    reachMenu(*game);
    enterTrial(*game, scene::TT_levelEasy);
    // The camera is already on its way to the bowl.
    const Vec2 grip{360 * object("game").scale().x + object("game").position().x, 410};
    game->down(grip);
    game->up(grip + Vec2{-100, 150});
    ASSERT_TRUE(isLaunched());
    game->wait(500ms);
    // Up is negative. The slide into the fork must not go on after the launch, or it would pull
    // the item back or leave it half faded.
    EXPECT_LT(item().position().y, forkRestPoint.y - 50);
    EXPECT_EQ(item().alpha(), 1);
}

TEST_F(SlingshotTest, AQuitInMidFlightOrMidPullOrARestartGivesACleanNextRun) {
    playLevel(1);
    // Taken before any shot, as the measure for each later run.
    const std::vector<std::string> freshTexts = texts();
    const auto expectCleanRun = [&] {
        closeRecipeCard(*game);
        EXPECT_EQ(texts(), freshTexts);
        EXPECT_EQ(sprite("fill").frame(), 1);
        EXPECT_EQ(dots(), 0);
        // Ends with an item in flight, which is why the steps after a clean run first await the
        // next item.
        shoot(*game, {-160, 164});
        game->wait(1500ms);
        EXPECT_GT(dots(), 0);
        EXPECT_LT(object("game").position().x, -50);
    };

    land();
    shoot(*game, {-200, 300});
    quit();
    enterLevel(*game, 1);
    expectCleanRun();

    awaitNextItem(*game);
    game->down(slingPoint(*game));
    game->move({100, 600});
    // The finger is still down here, so the pull is cut off without a release.
    quit();
    enterLevel(*game, 1);
    expectCleanRun();

    awaitNextItem(*game);
    land();
    awaitJudge(*game);
    restartLevel(*game);
    expectCleanRun();
}

} // namespace
} // namespace flourfling
