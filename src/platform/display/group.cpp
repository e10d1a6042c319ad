/*
 * Holds a group's children from back to front and passes drawing, timing and touches on to them.
 * Drawing runs forwards through the list and touches run backwards, so what is seen on top is
 * asked first. A child's parent_ is set exactly while it is in the list.
 */
#include "platform/display/group.hpp"

#include <algorithm>

namespace flourfling {
namespace {

// Gives the end for null, which reinsert() uses to mean the front.
auto find(std::vector<std::shared_ptr<DisplayObject>>& children, const DisplayObject* child) {
    return std::ranges::find(children, child, &std::shared_ptr<DisplayObject>::get);
}

} // namespace

Group::~Group() {
    // A child outlives its group while one of its own handlers is running.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
    }
}

void Group::drawSelf(DrawList& out, const Transform& transform, float alpha) const {
    for (const auto& child : children_) {
        child->draw(out, transform, alpha);
    }
}

std::optional<GameTime> Group::nextChangeOfSelf() const {
    std::optional<GameTime> first;
    for (const auto& child : children_) {
        first = earliest(first, child->nextChange());
    }
    return first;
}

void Group::collectTouched(Vec2 point, std::vector<std::weak_ptr<DisplayObject>>& out) {
    // A hidden or wholly transparent group shields its whole subtree from touches.
    if (!takesTouches()) {
        return;
    }
    std::for_each(children_.rbegin(), children_.rend(),
                  [&](const auto& child) { child->collectTouched(point, out); });
}

void Group::reinsert(DisplayObject& child, const DisplayObject* sibling) {
    // Released before the search, as erasing would spoil an iterator found earlier. release() also
    // clears parent_, so that is set afterwards.
    auto held = release(child);
    child.parent_ = this;
    children_.insert(find(children_, sibling), std::move(held));
}

std::shared_ptr<DisplayObject> Group::release(DisplayObject& child) {
    // `child` must be in this group, because the place found is used without a check.
    const auto place = find(children_, &child);
    auto held = std::move(*place);
    children_.erase(place);
    child.parent_ = nullptr;
    return held;
}

} // namespace flourfling
