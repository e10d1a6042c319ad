/*
 * Each act makes one random gesture, pause or check that suits the present state of the game, then
 * notes which screens are shown. Targets mostly come from the group that takes touches, so that
 * random taps often hit something. Gestures count their events as they make them, while a followed
 * script and the shot within the stuck check go uncounted. A game that has exited is launched anew
 * at the start of the next act.
 */
#include "monkey.hpp"

#include "harness/aim.hpp"
#include "harness/inspect.hpp"
#include "harness/routes.hpp"
#include "harness/script.hpp"
#include "platform/core/error.hpp"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace flourfling {
namespace {

/// On the retry button in both modes.
constexpr Vec2 retryFromTop{905, 130};

} // namespace

Monkey::Monkey(std::uint32_t seed, HeadlessOptions options)
    : random_(seed), options_(std::move(options)) {
    launch();
}

void Monkey::takeOver(const std::filesystem::path& script) {
    std::vector<std::string> lines;
    std::ifstream file(script);
    for (std::string line; std::getline(file, line);) {
        // On a screen of another shape the recorded shots miss.
        if (!line.starts_with("expect")) {
            lines.push_back(line);
        }
    }
    // As index stays below its argument, the added one lets the whole script be kept: of 10 lines,
    // 0 to 10 remain.
    lines.resize(random_.index(lines.size() + 1));

    launch();
    std::istringstream commands(fmt::format("{}", fmt::join(lines, "\n")));
    std::ostringstream answers;
    runScript(*game_, commands, answers);
}

void Monkey::act() {
    if (game_->platform().isExitRequested()) {
        launch();
    }
    const AlertScreen* alert = openAlert(game_->platform());
    // Each chance is drawn only once the branches before it have been passed over, so the later
    // figures are shares of what is left. In play with no alert open, back gets 4%, the stuck
    // check 0.96 * 0.02 = 1.9%, and a shot 0.96 * 0.98 * 0.3 = 28%.
    if (alert != nullptr && chance(0.5F)) {
        answer(alert->alert());
    } else if (chance(isPlaying() ? 0.04F : 0.015F)) {
        back();
    } else if (isPlaying() && chance(0.02F)) {
        checkNotStuck();
    } else if (isPlaying() && chance(0.3F)) {
        drag(slingPoint(*game_), {random_.between(-20, 400), random_.between(300, 740)});
    } else if (chance(0.2F)) {
        game_->wait(Steps(random_.index(120)));
    } else if (chance(0.2F)) {
        drag(anyObject(), anyPoint());
    } else {
        tap(chance(0.8F) ? anyObject() : anyPoint());
    }
    if (chance(0.01F)) {
        game_->draw();
    }
    noteWhere();
}

void Monkey::launch() {
    // Destroys the old game before the new one is built; the assignment alone would have both
    // alive at once.
    game_.reset();
    game_ = std::make_unique<HeadlessGame>(options_);
    unlockAllLevels(game_->platform());
}

/// In the window or somewhat outside it.
Vec2 Monkey::anyPoint() {
    return {random_.between(-100, Screen::width + 100), random_.between(-200, Screen::maxHeight)};
}

/// On something that a touch would reach, in whichever group it is; anywhere if nothing is.
Vec2 Monkey::anyObject() {
    Platform& platform = game_->platform();
    const std::vector<Aim> aims = aimsIn(touchedGroup(), platform.stage().screen, random_);
    return aims.empty() ? anyPoint() : aims.at(random_.index(aims.size())).point;
}

/// While scenes fade no group takes touches, and the one that will is aimed at.
const Group& Monkey::touchedGroup() const {
    Platform& platform = game_->platform();
    if (const SystemScreen* screen = platform.systemScreen()) {
        return screen->view();
    }
    const SceneManager& scenes = platform.scenes();
    if (const Group* root = scenes.touchRoot()) {
        return *root;
    }
    return (scenes.overlay() != nullptr ? scenes.overlay() : scenes.scene())->view();
}

// The scene itself must be the one that takes touches, so a fade, a system screen or an overlay
// that takes them all rule play out, even while an item exists.
bool Monkey::isPlaying() const {
    Platform& platform = game_->platform();
    return platform.systemScreen() == nullptr &&
           platform.scenes().touchRoot() == &platform.scenes().scene()->view() &&
           findObject(platform, "item") != nullptr;
}

void Monkey::touch(void (Player::*event)(Vec2), Vec2 position) {
    ++events_;
    (*game_.*event)(position);
}

void Monkey::tap(Vec2 position) {
    touch(&Player::down, position);
    touch(&Player::up, position);
}

// Now and then the back key cuts in, or the finger's lifting is never reported.
void Monkey::drag(Vec2 from, Vec2 to) {
    touch(&Player::down, from);
    for (std::size_t moves = random_.index(4); moves > 0; --moves) {
        touch(&Player::move, chance(0.8F) ? to : anyPoint());
    }
    if (chance(0.02F)) {
        back();
    }
    if (chance(0.95F)) {
        touch(&Player::up, to);
    }
}

void Monkey::back() {
    ++events_;
    game_->back();
}

// The first button leaves, and a monkey that always left would see little.
void Monkey::answer(const Alert& alert) {
    // One press counts as two events, as a tap does.
    events_ += 2;
    game_->press(std::string(chance(0.25F) ? alert.buttons.front() : alert.buttons.back()));
}

// Throws if play has come to a dead end: if retrying brings no new item, if the item cannot be
// shot, or if the back key neither opens an alert nor leaves play. Leaving play at any step is a
// way out, so isPlaying is asked again before each verdict.
void Monkey::checkNotStuck() {
    Platform& platform = game_->platform();
    const std::string where = platform.scenes().sceneName();
    game_->wait(introTime);

    constexpr int patience = 20;
    // Allows 20 taps on retry, each followed by a wait of up to 3s for the item, and throws on the
    // next turn if play still goes on.
    for (int tries = 0; isPlaying(); ++tries) {
        if (tries == patience) {
            throw Error("in {}, retrying brings no new item", where);
        }
        // The button keeps its distance from the top of the screen, which topOffset places for the
        // window's shape.
        tap(retryFromTop + Vec2{0, platform.stage().screen.topOffset()});
        if (awaitNextItem(*game_, 3s)) {
            break;
        }
    }
    if (!isPlaying()) {
        return;
    }
    shoot(*game_, {-100, 100});
    // A shot turns the item into a dynamic body, so one still in play with another type never left
    // the sling.
    if (isPlaying() && objectNamed(platform, "item").body().type() != BodyType::dynamicBody) {
        throw Error("in {}, the item cannot be shot", where);
    }
    back();
    if (openAlert(platform) == nullptr && isPlaying()) {
        throw Error("in {}, the back key offers no way out", where);
    }
}

void Monkey::noteWhere() {
    Platform& platform = game_->platform();
    visited_.insert(platform.scenes().sceneName());
    // An overlay is noted as well as the scene beneath it, not in its place.
    if (platform.scenes().overlay() != nullptr) {
        visited_.insert(platform.scenes().overlayName());
    }
    if (const SystemScreen* screen = platform.systemScreen()) {
        visited_.emplace(screen->name());
    }
}

} // namespace flourfling
