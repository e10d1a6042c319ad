/*
 * Plays recorded touches through the whole campaign, carrying one save from level to level, and
 * checks what is unlocked and scored.
 */
#include "support/game_test.hpp"

namespace flourfling {
namespace {

using CampaignTest = GameTest;

TEST_F(CampaignTest, All36LevelsAreWonByTouchesFromAnEmptySave) {
    for (int level = 1; level <= levelCount; ++level) {
        SCOPED_TRACE(level);
        // Each win opens one more level, so the total equals the level about to be played.
        ASSERT_EQ(save().get(key::levelD).total(), level);
        replay(fmt::format("level{:02}", level));
    }

    relaunch();
    reachMenu(*game);
    const int stars = save().get(key::CAstars).total();
    EXPECT_EQ(stars, 3 * levelCount);
    EXPECT_THAT(topScores(), ElementsAre(std::to_string(stars), "-", "-", "-"));
}

TEST_F(CampaignTest, TheFirstFourLevelsAreLostAndThenWonEachFromALaunch) {
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        replay(fmt::format("lost{:02}", level));
        // A loss must leave the next level locked.
        EXPECT_EQ(save().get(key::levelD)[level + 1], 0);
        relaunch();
        replay(fmt::format("level{:02}", level));
        relaunch();
    }
}

} // namespace
} // namespace flourfling
