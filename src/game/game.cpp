/*
 * Builds the running game: it loads the settings, sets up the platform and the services on top of
 * them, and registers scene factories by name. Registration makes no scene; it stores what a
 * factory needs to make one later. The constructor then goes to the intro and lets the platform
 * settle.
 */
#include "game/game.hpp"

#include "campaign/campaign_rules.hpp"
#include "frontend/char_select.hpp"
#include "frontend/judge.hpp"
#include "frontend/level_select.hpp"
#include "frontend/menu.hpp"
#include "frontend/recipe_card.hpp"
#include "frontend/score_card.hpp"
#include "frontend/start_up.hpp"
#include "timetrial/difficulty_select.hpp"
#include "timetrial/trial_result.hpp"
#include "timetrial/trial_rules.hpp"
#include "tutorial/tutorial_page_scene.hpp"

namespace flourfling {
namespace {

constexpr PhoneTheme bakeryTheme{
    .headingFont = font::fatFreddieContour,
    .bodyFont = font::andikaBasic,
    .ink = {0x4a, 0x2c, 0x1d},
    .buttonInk = {0xff, 0xf4, 0xdc},
    .alertPanel = "assets/alertPanel.png",
    .alertButton = {"assets/buttons/alert1.png", "assets/buttons/alert2.png"},
    .advert = "assets/advert.jpg",
    .leaderboardsBackground = "assets/leaderboards.jpg",
    .backButton = backButtonLook,
};

} // namespace

// The members build on one another, so their order in the class matters: the platform reads
// settings_, and the services take both. The scenes are registered before goTo(), which asks for
// the intro by name.
Game::Game(Renderer& renderer, const Environment& environment)
    : settings_(Settings::load(environment.resources)),
      platform_(renderer, environment,
                {settings_.platformName, fontFaces, bakeryTheme, settings_.leaderboards}),
      services_(platform_, settings_) {
    addFrontEnd();
    addLevels();
    platform_.scenes().goTo(scene::intro);
    platform_.settle();
}

// The factory keeps its own copies of the arguments, as it can run long after this call. It holds
// the Game by pointer, so a Game must stay where it was made.
template <typename SceneType, typename... Args>
void Game::add(std::string_view name, Args... args) {
    platform_.scenes().add(
        name, [this, args...] { return std::make_unique<SceneType>(services_, args...); });
}

void Game::addFrontEnd() {
    add<Intro>(scene::intro);
    add<LangSelection>(scene::langSelection);
    add<Menu>(scene::menu);
    add<CharSelect>(scene::charSelect);
    add<LevelSelect>(scene::levelSelect_campaign);
    add<RecipeCard>(scene::recipeOverlayCA);
    add<ScoreCard>(scene::endGameBakeWinOverlayCA, Outcome::win);
    add<ScoreCard>(scene::endGameBakeLoseOverlayCA, Outcome::loss);
    add<Judge>(scene::endGameJudgeWinOverlayCA, Outcome::win);
    add<Judge>(scene::endGameJudgeLoseOverlayCA, Outcome::loss);
    add<DifficultySelect>(scene::TT_difficultySelect);
    for (const TutorialPageDefinition& page : tutorialPages()) {
        add<TutorialPageScene>(scene::tutorialPage(page.pageNumber), page);
    }
}

void Game::addLevels() {
    SceneManager& scenes = platform_.scenes();
    for (const LevelDefinition& level : levelDefinitions()) {
        // The definition is captured by value, because the loop's reference is gone when the
        // factory runs.
        scenes.add(scene::campaignLevel(level.levelNumber),
                   [this, level] { return makeCampaignLevel(services_, level); });
    }
    // Each trial brings two scenes: the run itself and its result overlay, which is given the
    // trial's bestCakesKey.
    for (const TrialDefinition& trial : trialDefinitions()) {
        scenes.add(trial.sceneName, [this, trial] { return makeTrial(services_, trial); });
        add<TrialResult>(trial.resultOverlay, trial.bestCakesKey);
    }
}

} // namespace flourfling
