#include "platform/input/touch_router.hpp"

#include <utility>

namespace flourfling {

void TouchRouter::setRoot(Group* root) {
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
    focus_.reset();
    for (const auto& target : targets) {
        // Held for the call, since a handler may remove its own object.
        const auto object = target.lock();
        if (!object) {
            continue;
        }
        std::erase_if(involved_, [&](const auto& other) { return other.lock() == object; });
        if (phase != TouchPhase::ended) {
            involved_.push_back(object);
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
        cancel();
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
    if (!touch_) {
        return;
    }
    const Touch last{TouchPhase::cancelled, touch_->position, touch_->start};
    touch_.reset();
    focus_.reset();
    for (const auto& target : std::exchange(involved_, {})) {
        if (const auto object = target.lock()) {
            object->hear(last);
        }
    }
}

} // namespace flourfling
