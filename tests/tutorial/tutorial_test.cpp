/*
 * Walks through the tutorial by touch and checks the scene, texts and pictures at set moments. The
 * fixture opens the first page from the menu, so each test starts there. All waits add up on the
 * game's clock, so changing one shifts the checks after it.
 */
#include "support/game_test.hpp"

namespace flourfling {
namespace {

constexpr Vec2 menuButton{1170, 655};
constexpr Vec2 nextButton{1010, 655};
constexpr Vec2 previousButton{850, 655};

class TutorialTest : public GameTest {
protected:
    TutorialTest() {
        reachMenu(*game);
        openFromMenu();
    }

    void openFromMenu() {
        game->tap({780, 620});
        game->wait(fadeTime);
    }

    /// The finger stays down, since Next and Previous act as it lands.
    void turnTo(int page, Vec2 button) {
        // No release follows here, so the next press comes while this one is still held.
        game->down(button);
        game->wait(fadeTime);
        game->expectScene(scene::tutorialPage(page));
    }

    void readToTheLastPage() {
        for (int page = 2; page <= tutorialPageCount; ++page) {
            turnTo(page, nextButton);
        }
    }
};

TEST_F(TutorialTest, ThePagesChainBothWaysAndEachVisitStartsWithItsIntro) {
    readToTheLastPage();
    for (int page = tutorialPageCount - 1; page >= 1; --page) {
        // On the last page, the way back lies where the other pages have Next.
        turnTo(page, page == tutorialPageCount - 1 ? nextButton : previousButton);
        game->wait(2s);
        EXPECT_THAT(texts(), Contains(fmt::format("Tutorial {}/7", page)));
        game->wait(13s);
        // After more than 15 s the page is still there, so it does not turn by itself.
        game->expectScene(scene::tutorialPage(page));
    }

    game->down(menuButton);
    game->wait(fadeTime);
    // Unlike Next and Previous, Menu acts on release, so the press alone leaves the page as it is.
    game->expectScene(scene::tutorialPage(1));
    game->up(menuButton);
    game->wait(fadeTime);
    game->expectScene(scene::menu);
}

TEST_F(TutorialTest, TheLastPageReturnsByItselfAndOnePressOfBackLeavesAnyPage) {
    readToTheLastPage();
    game->wait(12'800ms);
    EXPECT_THAT(texts(), ElementsAre("Score ingredients to get extra time"));
    game->wait(500ms);
    game->expectScene(scene::menu);

    openFromMenu();
    game->back();
    game->wait(1s);
    game->expectScene(scene::menu);
    // The way back must not ask first, as a level does.
    EXPECT_EQ(openAlert(platform()), nullptr);
}

TEST_F(TutorialTest, TheFirstPageSpeaksTwiceAndThenLoopsItsDemonstration) {
    game->wait(2s);
    EXPECT_THAT(texts(), ElementsAre("Welcome to the tutorial!", "Tutorial 1/7"));
    game->wait(2s);
    EXPECT_THAT(texts(), ElementsAre(testing::StartsWith("Your goal"), "Tutorial 1/7"));

    game->wait(3200ms + 1s);
    for (int cycle = 0; cycle < 2; ++cycle) {
        EXPECT_THAT(texts(), ElementsAre("Aim and shoot the ingredient"));
        EXPECT_THAT(pictures(), Contains("fingerTouch"));
        EXPECT_THAT(pictures(), Contains(testing::StartsWith("tutorial0")).Times(1));
        // The two waits make 6.01 s, one round of the demonstration, so the second cycle meets the
        // same pictures.
        game->wait(4500ms);
        EXPECT_THAT(pictures(), Not(Contains("fingerTouch")));
        EXPECT_THAT(pictures(), Contains(testing::StartsWith("tutorial0")).Times(4));
        game->wait(1510ms);
    }
}

} // namespace
} // namespace flourfling
