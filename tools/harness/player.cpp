/*
 * Turns a player's acts into platform events, steps the game after them, and builds the script
 * that would repeat them. Steps spent waiting are only counted at first; the next recorded command
 * writes them out as one wait before itself, which keeps order and timing. Steps taken by touches
 * and the back key are not counted, since replaying those commands takes them again.
 */
#include "harness/player.hpp"

#include "harness/inspect.hpp"
#include "platform/core/error.hpp"

#include <algorithm>
#include <utility>

namespace flourfling {
namespace {

void expectShown(std::string_view what, std::string_view expected, std::string_view shown) {
    if (shown != expected) {
        throw Error("expected the {} {}, but it is {}", what, expected,
                    shown.empty() ? "none" : shown);
    }
}

} // namespace

void Player::wait(GameTime time) {
    waitUntil([] { return false; }, time);
}

bool Player::waitUntil(const std::function<bool()>& isDone, GameTime limit) {
    // The condition is asked before each step, so one that already holds costs no step. With a
    // limit of two steps it is asked three times, the last time after the second step.
    for (Steps left = std::chrono::round<Steps>(limit); !isDone(); --left) {
        if (left <= Steps{0}) {
            return false;
        }
        step_();
        ++unrecordedWait_;
    }
    return true;
}

void Player::down(Vec2 position) {
    record(fmt::format("down {} {}", position.x, position.y));
    touch(TouchPhase::began, position);
}

void Player::move(Vec2 position) {
    record(fmt::format("move {} {}", position.x, position.y));
    touch(TouchPhase::moved, position);
}

void Player::up(Vec2 position) {
    record(fmt::format("up {} {}", position.x, position.y));
    touch(TouchPhase::ended, position);
}

void Player::tap(Vec2 position) {
    record(fmt::format("tap {} {}", position.x, position.y));
    // Calls touch rather than down and up, which would record commands of their own. A tap takes
    // two steps.
    touch(TouchPhase::began, position);
    touch(TouchPhase::ended, position);
}

void Player::back() {
    record("back");
    platform_.backKey();
    step_();
}

void Player::press(std::string_view label) {
    const AlertScreen* screen = openAlert(platform_);
    if (screen == nullptr) {
        throw Error("no alert is open");
    }
    const auto& labels = screen->alert().buttons;
    const auto button = std::ranges::find(labels, label);
    if (button == labels.end()) {
        throw Error("the alert has no button \"{}\"", label);
    }
    // Recorded only once the button is found, so a refused press leaves no line in the script.
    record(fmt::format("press {}", label));
    const Vec2 position = screen->buttonPosition(static_cast<std::size_t>(button - labels.begin()));
    // Goes straight to the platform, without a step, so that the whole press takes one step.
    platform_.touch(TouchPhase::began, position);
    touch(TouchPhase::ended, position);
}

void Player::expectScene(std::string_view name) {
    record(fmt::format("expect scene {}", name));
    expectShown("scene", name, platform_.scenes().sceneName());
}

void Player::expectOverlay(std::string_view name) {
    record(fmt::format("expect overlay {}", name));
    expectShown("overlay", name, platform_.scenes().overlayName());
}

void Player::note(std::string_view comment) {
    // Paragraphs are divided by a blank line, which the very start of a script does not need.
    const bool isFirst = script_ && script_->empty();
    record(fmt::format("{}# {}", isFirst ? "" : "\n", comment));
}

std::string Player::script() {
    // Writes out a wait that no command has followed yet, which would otherwise be lost from the
    // end.
    recordWait();
    return script_.value_or("");
}

void Player::touch(TouchPhase phase, Vec2 position) {
    platform_.touch(phase, position);
    step_();
}

void Player::record(std::string_view command) {
    recordWait();
    if (script_) {
        script_->append(command).push_back('\n');
    }
}

void Player::recordWait() {
    // The count is cleared even when nothing is being recorded, so that waits before an earlier
    // command do not turn up later. At 60 steps a second, 20 steps become "wait 333", which wait
    // rounds back to 20.
    const auto waited =
        std::chrono::round<std::chrono::milliseconds>(std::exchange(unrecordedWait_, {}));
    if (script_ && waited > 0ms) {
        *script_ += fmt::format("wait {}\n", waited.count());
    }
}

} // namespace flourfling
