/*
 * Shows the end screens for chosen percentages and compares the pictures on the score card and
 * then beside the judge. One level is played first, and each case then only sets the saved
 * percentage and opens the winning or losing overlay.
 */
#include "support/game_test.hpp"

namespace flourfling {
namespace {

using EndScreensTest = GameTest;

TEST_F(EndScreensTest, ThePercentPicksTheFacesTheCakeAndTheStars) {
    struct Case {
        bool isWin;
        double percent;
        std::vector<std::string> onScoreCard;
        std::vector<std::string> withJudge;
    };
    // Each case names just the pictures that matter to it, as others may be present too. In the
    // loss at 65 percent the score card still has the happy face, while the judge gives the worst
    // cake and no stars.
    const std::vector<Case> cases{
        {true, 24.9, {"zhi_ew"}, {"cake2", "mossi_ew", "endText_notBad", "stars1-h"}},
        {true, 25, {"zhi_ok"}, {"cake3", "mossi_ew", "stars1-h"}},
        {true, 40, {"zhi_ok"}, {"cake4", "mossi_ok", "endText_notBad", "stars2-h"}},
        {true, 55, {"zhi_ok"}, {"cake5", "stars2-h"}},
        {true, 70, {"zhi_happy"}, {"cake6", "mossi_ok", "stars2-h"}},
        {true, 80, {"zhi_happy"}, {"cake6", "mossi_happy", "endText_wellDone", "stars3-h"}},
        {true, 85, {"zhi_happy"}, {"cake7", "stars3-h"}},
        {false, 65, {"zhi_happy", "lyonlel"}, {"cake1", "mossi_ew", "endText_niceTry", "stars0-h"}},
    };
    playLevel(1);
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.percent);
        // Saved before the overlay opens, so that it is built from this case's value.
        save().set(key::endScorePercent, shown.percent);
        platform().scenes().showOverlay(shown.isWin ? scene::endGameBakeWinOverlayCA
                                                    : scene::endGameBakeLoseOverlayCA);
        game->wait(3900ms);
        game->back();
        EXPECT_THAT(pictures(), IsSupersetOf(shown.onScoreCard));
        game->wait(600ms);
        game->back();
        EXPECT_THAT(pictures(), IsSupersetOf(shown.withJudge));
    }
}

} // namespace
} // namespace flourfling
