/*
 * Drives the menus by taps and keys as a player would, from the first language choice to entering
 * a level. Tests that need a special state write save.json, or a settings file of their own, and
 * then launch the game again. Others start from the fixture's game and read the texts, pictures
 * and scene that each tap leaves.
 */
#include "harness/script.hpp"
#include "support/files.hpp"
#include "support/game_test.hpp"

#include <sstream>

namespace flourfling {
namespace {

using MenusTest = GameTest;

TEST_F(MenusTest, AFirstStartAsksForTheLanguageAndASecondDoesNot) {
    std::ifstream script(sourceFile("tests/frontend/first_start.txt"));
    std::ostringstream answers;
    runScript(*game, script, answers);
    EXPECT_THAT(answers.str(), testing::HasSubstr("NIVEL 1"));
    EXPECT_TRUE(platform().isExitRequested());

    relaunch();
    game->wait(5s);
    game->expectScene(scene::menu);
    EXPECT_EQ(save().get(key::lang), Locale::es_ES);
    EXPECT_EQ(save().get(key::selectedChar), Character::lyon);
    // The names are spelt out here instead of taken from key::, so renaming one, which would
    // orphan the value in existing saves, fails the test.
    for (const char* key : {"ah", "levelD", "CAs", "CAstars", "maxCakesEasy", "maxCakesNormal",
                            "maxCakesHard", "scoreTotalCA", "starsTotalCA", "itemsUsedTT"}) {
        EXPECT_NE(platform().preferences().get(key), nullptr) << key;
    }
}

TEST_F(MenusTest, ASpoiltFirstStartFlagDoesNotStrandThePlayer) {
    // A number where a flag belongs must count as not done, so the language is asked for again.
    writeFile(dataFolder.path() / "save.json", R"({"langFirstDone": 7})");
    relaunch();
    game->wait(5s);
    game->expectScene(scene::langSelection);
}

TEST_F(MenusTest, AFlagOnTheMenuChangesTheLanguageOfLaterScenes) {
    reachMenu(*game);
    game->tap({1100, 50});
    EXPECT_THAT(texts(), Contains("Changement de langue"));
    // The same tap is made twice. With the message open it must not get through to the menu; after
    // OK it leads to the character choice, now in French.
    game->tap({180, 620});
    game->expectScene(scene::menu);

    game->press("OK");
    game->tap({180, 620});
    const Localization french(platform().resources(), Locale::fr_FR);
    EXPECT_THAT(texts(), ElementsAre(french.str("Select Your Character")));
}

TEST_F(MenusTest, TheLevelSelectOpensOnlyUnlockedLevelsAndItsPopUpShieldsThoseBeneath) {
    // Only level 7 has stars, so "stars2" may appear once.
    writeFile(dataFolder.path() / "save.json", R"({
        "levelD": {"level03": 1, "level07": 1, "level10": 1, "level36": 1},
        "CAs": {"level07": 14}, "CAstars": {"level07": 2}})");
    relaunch();
    reachMenu(*game);
    reachLevelSelect(*game);
    EXPECT_THAT(pictures(), Contains("cupcakeBlack").Times(8));
    EXPECT_THAT(pictures(), Contains("stars2").Times(1));

    // This level is locked, so no pop-up, known by its "square", may open.
    game->tap({330, 180});
    EXPECT_THAT(pictures(), Not(Contains("square")));
    game->tap({160, 180});
    game->tap({170, 440});
    EXPECT_THAT(texts(), Contains("LEVEL 7\nTOP SCORE\n14"));
    game->tap({600, 240});
    EXPECT_THAT(pictures(), Not(Contains("square")));

    // This corner of OK lies over level 10.
    game->tap({170, 440});
    game->tap({800, 470});
    game->wait(fadeTime);
    // Level 7 and not 10: the tap on OK did not reach the level beneath.
    game->expectScene("CA_level007");
    EXPECT_THAT(texts(), Contains("Chocolate     x 1\nEgg     x 2\nMilk     x 1"));
}

TEST_F(MenusTest, EveryThirdLevelEntryShowsAnAdvertThatATouchOrTheBackKeyCloses) {
    reachMenu(*game);
    reachLevelSelect(*game);
    std::vector<int> entriesWithAdvert;
    // Six entries show that the count starts afresh after an advert. The third is closed by a
    // touch and the sixth by the back key, and neither may leave a system screen open.
    for (int entry = 1; entry <= 6; ++entry) {
        enterLevel(*game, 1);
        if (pictures() == std::vector<std::string>{"advert"}) {
            entriesWithAdvert.push_back(entry);
            entry == 3 ? game->tap({640, 660}) : game->back();
            EXPECT_EQ(platform().systemScreen(), nullptr);
        }
        game->expectOverlay(scene::recipeOverlayCA);
        closeRecipeCard(*game);
        quit();
    }
    EXPECT_THAT(entriesWithAdvert, ElementsAre(3, 6));
}

TEST_F(MenusTest, TheSettingsCanTakeAwayTheAdvertAndWhatOnlyAndroidHas) {
    const TempFolder resources;
    // The real resources are linked in, so that settings.json alone differs. Their root is read
    // from the running game, so this has to come before the reset.
    for (const char* name : {"assets", "audio", "fonts", "lang", "particle_texture.json"}) {
        std::filesystem::create_symlink(platform().resources().root() / name,
                                        resources.path() / name);
    }
    writeFile(resources.path() / "settings.json", R"({
        "platformName": "Linux", "appID": "", "starsLeaderboard": "a", "cakesEasyLeaderboard": "b",
        "cakesNormalLeaderboard": "c", "cakesHardLeaderboard": "d"})");
    // Ends the old game before the new one is built; the assignment alone would have both alive
    // for a moment.
    game.reset();
    game =
        std::make_unique<HeadlessGame>(HeadlessOptions{.resources = Resources(resources.path())});

    reachMenu(*game);
    game->wait(1s);
    game->tap({1080, 620});
    EXPECT_EQ(platform().systemScreen(), nullptr);
    game->back();
    // Two entries counted already, so the next is the third, when an advert would be due. None
    // appears, yet the count still returns to 0.
    save().set(key::ah, 2);
    reachLevelSelect(*game);
    enterLevel(*game, 1);
    EXPECT_EQ(platform().systemScreen(), nullptr);
    EXPECT_EQ(save().get(key::ah), 0);
    // The back key pressed on the menu above must not have asked to quit here.
    EXPECT_FALSE(platform().isExitRequested());
}

} // namespace
} // namespace flourfling
