/*
 * Opens the game with a loading picture, then leads to the menu or, until a language has been
 * picked, to a column of flags. A saved value links the two scenes: touching a flag sets it to 1,
 * and the next start reads it.
 */
#include "frontend/start_up.hpp"

#include "frontend/languages.hpp"

namespace flourfling {
namespace {

constexpr GameTime loadingTime = 5000ms;

constexpr Vec2 firstFlag{640, 160};
constexpr float flagPitch = 200;

} // namespace

Intro::Intro(Services& services) : GameScene(services) {
    view().add<Image>(Screen::centre, "assets/loadingscreen.png");
}

void Intro::enter() {
    SaveData& save = services().save;
    // Comes before the read below, so that a first start finds a value; anything but 1 leads to
    // the flags.
    save.createDefaults(key::langFirstDone);
    const std::string_view next =
        save.get(key::langFirstDone) == 1 ? scene::menu : scene::langSelection;
    scope().after(loadingTime, [this, next] { services().scenes.goTo(next); });
    logLine("Entre intro");
}

void Intro::exit() {
    logLine("Sali intro");
}

LangSelection::LangSelection(Services& services) : GameScene(services) {
    services.save.createDefaults(key::lang);
    view().add<Image>(Screen::centre, "assets/background_langSelection.png");
    Vec2 place = firstFlag;
    for (const Language& language : languages) {
        // Capturing by reference works because language refers to an element of languages, not to
        // a copy made for the loop.
        view().add<Image>(place, language.flag).onTouch(scope(), TouchPhase::ended, [&] {
            services.save.set(key::lang, language.locale);
            services.save.set(key::langFirstDone, 1);
            services.scenes.goTo(scene::menu);
        });
        place.y += flagPitch;
    }
}

void LangSelection::enter() {
    logLine("Entre langSelection");
}

void LangSelection::exit() {
    logLine("Sali langSelection");
}

} // namespace flourfling
