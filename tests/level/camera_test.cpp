/*
 * Checks where the level's view stands, read as the x of the "game" object, while the recipe card
 * is open, after it closes and while a finger pans.
 */
#include "support/game_test.hpp"

namespace flourfling {
namespace {

class CameraTest : public GameTest {
protected:
    [[nodiscard]] float viewX() const { return object("game").position().x; }
};

TEST_F(CameraTest, ItShowsTheBowlUntilTheCardClosesAndOnlyThenMayThePlayerQuit) {
    unlockAllLevels(platform());
    reachMenu(*game);
    reachLevelSelect(*game);
    enterLevel(*game, 3);
    // With the card still open the view must rest on the bowl: x = -1400 × (1 + 0.0004 x) solves
    // to about -897.
    game->wait(5s);
    // Where x = (700 - 2100) × scale and scale = 1 + 0.0004 x.
    EXPECT_NEAR(viewX(), -1400 / 1.56, 0.5);

    game->tap({640, 660});
    game->wait(2700ms);
    // The back key must still open no alert 2.7 s after the tap, but 100 ms later it must, or
    // there is no NO to press.
    game->back();
    EXPECT_EQ(openAlert(platform()), nullptr);
    game->wait(100ms);
    game->back();
    game->press("NO");

    game->tap({1120, 120});
    game->expectOverlay(scene::recipeOverlayCA);
    game->tap({640, 660});
    game->wait(1500ms);
    EXPECT_NEAR(viewX(), 0, 0.5) << "a second close starts no second intro";
}

TEST_F(CameraTest, APanHoldsTheViewUntilTheFingerLiftsWhereverItDoes) {
    playLevel(3);
    game->down({900, 600});
    game->move({300, 600});
    game->wait(1s);
    EXPECT_EQ(viewX(), -600);
    EXPECT_FLOAT_EQ(object("game").scale().x, 0.79F);
    game->move({-50, 600});
    // The finger has gone 950 to the left, yet the view stops at -900.
    EXPECT_EQ(viewX(), -900);
    game->up({-50, 5000});
    game->wait(2s);
    EXPECT_NEAR(viewX(), 0, 0.5);

    game->down({1200, 600});
    for (int x = 1191; x > 300; x -= 10) {
        game->move(toVec2({x, 600}));
    }
    // The last move is to 301, so the view counts the pan as if it had begun at 1000: 301 - 1000 =
    // -699, not the 899 that the finger travelled.
    EXPECT_EQ(viewX(), -699) << "a pan from the far right is cut short";
}

} // namespace
} // namespace flourfling
