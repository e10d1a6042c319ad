/*
 * Plays levels that hold a honey jar and checks how the jar and the recipe together decide the
 * result. The tests move the jar by hand, either out of the level to make it fall or into the bowl
 * through landHoney(), and land the ingredients through landRecipe(). The order of these two calls
 * is what separates a win from a loss.
 */
#include "support/game_test.hpp"

namespace flourfling {
namespace {

constexpr std::string_view honey = "obstacle_honey1";

class HoneyTest : public GameTest {
protected:
    [[nodiscard]] long jars() const { return std::ranges::count(pictures(), "obstacle_honey"); }

    // The half second lets the jar's landing take effect before a test counts jars or lands an
    // ingredient.
    void landHoney() {
        dropInBowl(object(honey));
        game->wait(500ms);
    }

    void landRecipe() {
        for (int kind = 0; kind < 3; ++kind) {
            land();
        }
    }
};

TEST_F(HoneyTest, TheJarSettlesOnItsPerchAndIsPutBackThereAfterEveryFall) {
    // The loop starts with quit(), so a level must be running before its first pass.
    playLevel(15);
    for (const auto& [level, perch] :
         {std::pair{15, Vec2{1540, -419}}, std::pair{21, Vec2{1900, -471}},
          std::pair{35, Vec2{1790, -519}}}) {
        SCOPED_TRACE(level);
        quit();
        enterLevel(*game, level);
        closeRecipeCard(*game);
        // The second place touches the floor and the left wall in the same step.
        for (const Vec2 fallFrom : {Vec2{3500, 0}, Vec2{-490, 170}}) {
            // On the second pass this also proves the return from the first fall; the check after
            // the loop does so for the second fall.
            EXPECT_THAT(object(honey).position(), IsNear(perch, 3));
            object(honey).setPosition(fallFrom);
            game->wait(5s);
            EXPECT_EQ(jars(), 1);
        }
        EXPECT_THAT(object(honey).position(), IsNear(perch, 3));
    }
}

TEST_F(HoneyTest, HoneyFirstAndThenTheRecipeWinsAndTheHoneyScoresNothing) {
    playLevel(15);
    object(honey).setPosition({3500, 0});
    // Gives the jar time to come back to its perch, so the honey must still count after a fall.
    game->wait(2s);
    landHoney();
    EXPECT_EQ(jars(), 0);
    // The jar is gone from the picture, but the bowl's filling has not moved on from its first
    // frame: honey is no ingredient.
    EXPECT_EQ(sprite("fill").frame(), 1);

    landRecipe();
    game->expectOverlay(scene::endGameBakeWinOverlayCA);
    EXPECT_EQ(save().get(key::dataForBake).scoreBasicForScreen, 3);
}

TEST_F(HoneyTest, TheRecipeWithoutTheHoneyLosesAndALateJarChangesNothing) {
    playLevel(15);
    landRecipe();
    landHoney();
    game->expectOverlay(scene::endGameBakeLoseOverlayCA);
    EXPECT_EQ(jars(), 1);
    EXPECT_EQ(save().get(key::CAstars)[15], 0);
}

TEST_F(HoneyTest, RunningOutOfAnIngredientStillLoses) {
    playLevel(15);
    // With the honey already in, the loss can come from the three wasted shots alone.
    landHoney();
    for (int egg = 0; egg < 3; ++egg) {
        wasteShot(*game);
    }
    game->expectOverlay(scene::endGameBakeLoseOverlayCA);
}

} // namespace
} // namespace flourfling
