#include "support/game_test.hpp"

namespace flourfling {
namespace {

using PictureCacheTest = GameTest;

/// From a kitchen out to the menu and back in decodes nothing again from the double set, which is
/// slow to decode and has the memory to spare. (The single set's smaller budget decodes the menus
/// again, as it always did.) Level 34 has the largest kitchen.
TEST_F(PictureCacheTest, ALevelLeftForTheMenuAndEnteredAgainDecodesNothingFromTheDoubleSet) {
    for (const PixelSize size : {PixelSize{1920, 1080}, PixelSize{2560, 1440}}) {
        relaunch(size);
        unlockAllLevels(platform());
        reachMenu(*game);
        reachLevelSelect(*game);
        enterLevel(*game, 34);
        closeRecipeCard(*game);
        game->draw();
        game->back();
        game->press("YES");
        game->wait(fadeTime);
        for (int screen = 0; screen < 2; ++screen) {
            game->back();
            game->wait(fadeTime);
        }
        ASSERT_EQ(platform().scenes().sceneName(), scene::menu);

        const std::size_t before = platform().stage().pictures.decodedSoFar();
        reachLevelSelect(*game);
        enterLevel(*game, 34);
        closeRecipeCard(*game);
        game->draw();
        EXPECT_EQ(platform().stage().pictures.decodedSoFar(), before) << size.width;
    }
}

} // namespace
} // namespace flourfling
