/*
 * Plays the time trials through the real screens and checks the texts, the saved values and the
 * leaderboards they leave behind. The first test replays recorded scripts. The other two enter a
 * trial from the menu and shoot by hand, so the order of shots, taps and waits decides what the
 * clock and the fill show.
 */
#include "level/item_catalogue.hpp"
#include "support/game_test.hpp"

namespace flourfling {
namespace {

using TrialTest = GameTest;

TEST_F(TrialTest, ACakeInEachTrialIsSavedShownAndOnItsLeaderboard) {
    const Vec2 backImage{280, 625};
    for (const auto& [difficulty, shots] :
         {std::pair{"easy", 4}, std::pair{"normal", 5}, std::pair{"hard", 6}}) {
        SCOPED_TRACE(difficulty);
        // The replay stops before the script's own tap on the back image, so that the press and
        // the release can be checked apart.
        replay(fmt::format("trial_{}", difficulty), "tap 280 625");
        EXPECT_THAT(texts(), IsSupersetOf({std::string("Cakes Completed: 1"),
                                           fmt::format("Items used: {}", shots)}));
        // Only the easy trial submits by itself, and only the menu submits for the others.
        const Preferences boards(dataFolder.path() / "leaderboards.json");
        EXPECT_EQ(boards.get(fmt::format("cakes-{}", difficulty)) != nullptr, shots == 4);
        game->down(backImage);
        game->expectScene(scene::TT_difficultySelect);
        game->up(backImage);
        game->tap({180, 150});
    }

    // A fresh start shows that the bests come from the data folder and not from memory.
    relaunch();
    reachMenu(*game);
    for (const CountKey& best : {key::maxCakesEasy, key::maxCakesNormal, key::maxCakesHard}) {
        EXPECT_EQ(save().get(best), 1) << best.name;
    }
    EXPECT_THAT(topScores(), ElementsAre("0", "1", "1", "1"));
    EXPECT_EQ(save().get(key::ah), 0);
}

TEST_F(TrialTest, HitsWindTheClockBackAndAWorseRunLeavesTheBestAlone) {
    reachMenu(*game);
    // The best of 5 outdoes this run, so the 5 still shown at its end is the old best.
    save().set(key::maxCakesEasy, 5);
    save().set(key::lang, Locale::fr_FR);
    enterTrial(*game, scene::TT_levelEasy);
    const GameTime entry = platform().stage().clock.now() - (fadeTime + stepTime - 200ms);
    game->wait(introTime);
    EXPECT_THAT(texts(), Contains("Berry")) << "the card is not translated";

    wasteShot(*game);
    std::vector<int> fillFrames;
    for (int hit = 0; hit < 5; ++hit) {
        land();
        fillFrames.push_back(sprite("fill").frame());
    }
    // The fourth hit takes the frame from 6 back to 1, and the fifth climbs again.
    EXPECT_THAT(fillFrames, ElementsAre(2, 4, 6, 1, 2));
    game->tap({150, 145});
    EXPECT_EQ(item().frame(), kindIndex(ItemKind::egg)) << "the berry is in already";

    game->waitUntil([&] { return !overlay().empty(); }, 200s);
    // Five hits at 12 s each on top of 60 s, after 2.2 s of lead-in, end the trial 122.2 s after
    // entry.
    EXPECT_NEAR(toSeconds(platform().stage().clock.now() - entry), 2.2 + 60 + 5 * 12, 0.02);
    EXPECT_THAT(texts(), IsSupersetOf({"Cakes Completed: 5", "Items used: 6"}));
    quit();
    game->expectScene(scene::TT_difficultySelect);
}

TEST_F(TrialTest, ARetryReloadsAtOnceAndAQuitSavesNothing) {
    reachMenu(*game);
    enterTrial(*game, scene::TT_levelHard);
    game->wait(introTime);
    shoot(*game, {-200, 300});
    game->tap({880, 130});
    EXPECT_TRUE(awaitNextItem(*game, 1s));
    quit();
    EXPECT_EQ(save().get(key::itemsUsedTT), 0);
}

} // namespace
} // namespace flourfling
