/*
 * Checks the way from single shots to a saved record. RecipeProgress is tried alone with short
 * strings of shots, then a replayed level shows the figures on screen, and last saveResults is
 * called directly with made-up runs.
 */
#include "campaign/recipe_progress.hpp"
#include "campaign/results.hpp"
#include "support/game_test.hpp"

namespace flourfling {
namespace {

using ResultsTest = GameTest;

TEST(RecipeProgressTest, TheShotsDecideTheResult) {
    using enum LevelResult;
    // Two of three eggs and one of two milks must hit. "ee" is still running, although one egg
    // cannot give two hits: a run is lost only when an item's stock is used up.
    const LevelDefinition level{.stock = {{ItemKind::egg, 3, 2}, {ItemKind::milk, 2, 1}}};
    // Capitals are hits and small letters misses: e for egg, m for milk.
    const std::vector<std::pair<std::string, LevelResult>> runs{
        {"EM", running}, {"EEM", won},     {"mMeEE", won},  {"Eee", lost},
        {"mm", lost},    {"eEE", running}, {"ee", running}, {"eEEmm", lost}};
    for (const auto& [shots, expected] : runs) {
        RecipeProgress progress(level);
        for (const char shot : shots) {
            progress.count(shot == 'E' || shot == 'M' ? ShotOutcome::hit : ShotOutcome::miss,
                           shot == 'E' || shot == 'e' ? ItemKind::egg : ItemKind::milk);
        }
        EXPECT_EQ(progress.result(HoneyState::untouched), expected) << shots;
    }
}

TEST_F(ResultsTest, TwoHitsOfSixShotsScoreTenAndThreeStars) {
    replay("level01", "wait 4500");
    game->wait(3500ms);
    EXPECT_EQ(sprite("fill").frame(), 3);
    EXPECT_EQ(save().get(key::endScorePercent), 100);
    EXPECT_EQ(save().get(key::endScore), 10);
    EXPECT_EQ(save().get(key::CAstars)[1], 3);
    // Four shots left at 2 points each, plus 2 hits, make 10.
    EXPECT_THAT(texts(), IsSupersetOf({testing::EndsWith(": 100%"), testing::EndsWith(": 2"),
                                       testing::EndsWith(": 4x2 = 8"), testing::EndsWith(": 10")}));
}

TEST_F(ResultsTest, RecordsOnlyRiseAndALossRaisesTheScoreAlone) {
    SaveData saved = save();
    Leaderboards boards(platform().gameServices(), {}, saved);
    // Returns the total score, the total stars and the number of unlocked levels.
    const auto finish = [&](int levelNumber, const RunResult& result) {
        saveResults(result, {.levelNumber = levelNumber}, saved, boards);
        return std::array{saved.get(key::scoreTotalCA), saved.get(key::starsTotalCA),
                          saved.get(key::levelD).total()};
    };

    // A loss earns its hit but nothing for the 4 shots left.
    EXPECT_THAT(finish(1, {.shots = 8, .shotsLeft = 4, .hits = 1}), ElementsAre(1, 0, 1));
    EXPECT_EQ(saved.get(key::endScorePercent), 12.5);
    EXPECT_EQ(saved.get(key::dataForBake).scorePercentForScreen, 13);

    // 2 + 6x2 = 14. The next run is worth only 2 + 2x2 = 6, so the record stays.
    EXPECT_THAT(finish(1, {true, 10, 6, 2}), ElementsAre(14, 3, 2));
    EXPECT_THAT(finish(1, {true, 10, 2, 2}), ElementsAre(14, 3, 2));
    // 6 + 1x2 = 8 raises the total to 22; after level 36 there is nothing more to unlock.
    EXPECT_THAT(finish(36, {true, 18, 1, 6}), ElementsAre(22, 4, 2));
}

} // namespace
} // namespace flourfling
