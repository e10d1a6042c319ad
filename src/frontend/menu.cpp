/*
 * Runs the main menu: four buttons in a row, a row of language flags and an exit prompt on the
 * key. The constructor builds the picture and its handlers, while enter() does the work due at
 * each visit, from purging scenes to submitting records. Choices leave through scene changes,
 * except for the top scores and the languages, which act without leaving the menu.
 */
#include "frontend/menu.hpp"

namespace flourfling {
namespace {

constexpr float buttonRowY = 620;
constexpr float buttonScale = 0.9F;

constexpr Vec2 firstFlag{800, 50};
constexpr float flagPitch = 150;
constexpr float flagScale = 0.3F;

} // namespace

Menu::Menu(Services& services) : GameScene(services) {
    view().add<Image>(Screen::centre, "assets/startscreen.jpg");
    addButton(180, {"assets/buttons/arcade1.png", "assets/buttons/arcade2.png"},
              [this] { clickThroughTo(scene::charSelect); });
    addButton(480, {"assets/buttons/timetrial1.png", "assets/buttons/timetrial2.png"},
              [this] { clickThroughTo(scene::TT_difficultySelect); });
    addButton(780, {"assets/buttons/tutorial1.png", "assets/buttons/tutorial2.png"},
              [this] { clickThroughTo(scene::tutorialPage(1), fadeOptions); });
    addButton(1080, {"assets/buttons/topscores1.png", "assets/buttons/topscores2.png"},
              [this] { showTopScores(); });

    Vec2 place = firstFlag;
    for (const Language& language : languages) {
        auto& flag = view().add<Image>(place, language.flag);
        flag.setScale(flagScale);
        // The handler may hold a reference to the row because the table has static storage; it
        // outlives the loop and the scene.
        flag.onTouch(scope(), TouchPhase::ended, [this, &language] { changeLanguage(language); });
        // The three flags land at x = 800, 950 and 1100.
        place.x += flagPitch;
    }
}

void Menu::enter() {
    purgeEarlierScenes();
    services().leaderboards.signInGameServices();
    services().sfx.playMainSong();
    // This runs at every visit, so it must leave values that are already saved untouched, or the
    // player's progress would be reset. It comes before the records are submitted, so their keys
    // exist by then.
    services().save.createDefaults(key::ah, key::levelD, key::CAs, key::CAstars, key::maxCakesEasy,
                                   key::maxCakesNormal, key::maxCakesHard, key::scoreTotalCA,
                                   key::starsTotalCA, key::itemsUsedTT, key::selectedChar);
    services().leaderboards.submitTrialRecords();
    logLine("Entre menu");
}

bool Menu::onKey() {
    Platform& platform = services().platform;
    platform.showAlert(scope(), {.title = "Exiting Game",
                                 .message = "Do you want to exit the game?",
                                 .buttons = {"Yes", "No"},
                                 .onChoice = [&platform](std::size_t button) {
                                     // The number is the position in the button list: 0 is "Yes",
                                     // and "No" just lets the alert close.
                                     if (button == 0) {
                                         platform.requestExit();
                                     }
                                 }});
    return true;
}

void Menu::exit() {
    logLine("Sali menu");
}

void Menu::addButton(float x, ButtonLook look, Action action) {
    view().add<Button>({x, buttonRowY}, look, std::move(action)).setScale(buttonScale);
}

// Frees the scenes that lead to the menu or branch off from it, so that each is built anew when
// next opened. The names are purged whether or not the player has visited them. Tutorial pages
// count from 1, hence the inclusive upper bound.
void Menu::purgeEarlierScenes() {
    SceneManager& scenes = services().scenes;
    for (const std::string_view name :
         {scene::intro, scene::langSelection, scene::charSelect, scene::TT_difficultySelect}) {
        scenes.purge(name);
    }
    for (int page = 1; page <= tutorialPageCount; ++page) {
        scenes.purge(scene::tutorialPage(page));
    }
}

void Menu::showTopScores() {
    // On other platforms the button does nothing, and the click is silent as well.
    if (services().platform.isAndroid()) {
        services().sfx.playButtonSound();
        services().leaderboards.showTopScores();
    }
}

// Saves the locale and confirms it with the row's own text, so the alert appears in the language
// just chosen. The menu itself is not rebuilt here.
void Menu::changeLanguage(const Language& language) {
    services().save.set(key::lang, language.locale);
    services().platform.showAlert(scope(), {.title = std::string(language.title),
                                            .message = std::string(language.message),
                                            .buttons = {"OK"}});
}

} // namespace flourfling
