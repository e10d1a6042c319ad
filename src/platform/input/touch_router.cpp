/*
 * Keeps one touch from its beginning to its end or cancellation, and offers each event to a list
 * of targets until one does not pass it on. The list is the focused object alone while that lives,
 * otherwise what the root collects at the position. Events without a current touch are dropped.
 */
#include "platform/input/touch_router.hpp"

#include <utility>

namespace flourfling {

void TouchRouter::setRoot(Group* root) {
    // Null is tested apart, since an expired root also locks to null and would look unchanged.
    if (root == nullptr || root != root_.lock().get()) {
        cancel();
        root_ = root != nullptr ? root->weak_from_this() : std::weak_ptr<DisplayObject>();
    }
}

void TouchRouter::deliver(TouchPhase phase, Vec2 position) {
    if (phase == TouchPhase::began) {
        cancel();
        touch_ = Touch{.start = position};
    }
    if (!touch_) {
        return;
    }
    touch_->phase = phase;
    touch_->position = position;

    const auto targets = targetsOf(position);
    // Cleared once the targets are chosen, so the focus lasts only if this event is answered with
    // capture again.
    focus_.reset();
    for (const auto& target : targets) {
        // Held for the call, since a handler may remove its own object.
        const auto object = target.lock();
        if (!object) {
            continue;
        }
        const TouchResult result = object->hear(*touch_);
        if (result == TouchResult::capture) {
            focus_ = object;
        }
        if (result != TouchResult::pass) {
            break;
        }
    }
    if (phase == TouchPhase::ended) {
        touch_.reset();
        focus_.reset();
    }
}

std::vector<std::weak_ptr<DisplayObject>> TouchRouter::targetsOf(Vec2 position) const {
    if (!focus_.expired()) {
        return {focus_};
    }
    std::vector<std::weak_ptr<DisplayObject>> targets;
    if (const auto root = root_.lock()) {
        root->collectTouched(position, targets);
    }
    return targets;
}

void TouchRouter::cancel() {
    // Both members are emptied before the call, so a handler that comes back here finds nothing
    // left to cancel.
    const std::optional<Touch> touch = std::exchange(touch_, std::nullopt);
    if (const auto object = std::exchange(focus_, {}).lock(); object && touch) {
        object->hear({TouchPhase::cancelled, touch->position, touch->start});
    }
}

} // namespace flourfling
