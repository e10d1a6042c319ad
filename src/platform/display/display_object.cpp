/*
 * Places an object in the tree, draws it and hands it touches. Coordinates and alpha pass through
 * the chain of parents, while changes of order and removal go to the parent group, which owns the
 * object. Touches are first collected by position and later heard by the handlers in touched_.
 */
#include "platform/display/display_object.hpp"

#include "platform/display/group.hpp"

#include <algorithm>

namespace flourfling {
namespace {

/// The game makes things "invisible but touchable" with an alpha of up to this.
constexpr float faintestDrawn = 0.01F;

} // namespace

void DisplayObject::setPosition(Vec2 position) {
    transform_.origin = position;
    body_.followObject();
}

void DisplayObject::setRotation(float degrees) {
    transform_.rotation = degrees;
    body_.followObject();
}

Vec2 DisplayObject::toLocal(Vec2 point) const {
    // The outermost group is undone first, then each one below it, and this object's own transform
    // last; toScreen() goes through the same chain in reverse.
    return transform_.undo(parent_ != nullptr ? parent_->toLocal(point) : point);
}

Vec2 DisplayObject::toScreen(Vec2 local) const {
    const Vec2 inParent = transform_.apply(local);
    return parent_ != nullptr ? parent_->toScreen(inParent) : inParent;
}

void DisplayObject::toFront() {
    if (parent_ != nullptr) {
        // No sibling means the end of the children, which is drawn last and so on top.
        parent_->reinsert(*this, nullptr);
    }
}

void DisplayObject::moveBehind(const DisplayObject& sibling) {
    if (parent_ != nullptr) {
        // If `sibling` is not in the same group, the object ends up in front of all.
        parent_->reinsert(*this, &sibling);
    }
}

void DisplayObject::remove() {
    // The body goes first, while the object surely exists: release() returns what may be the last
    // owning pointer, and dropping it here destroys the object. Nothing may touch a member after
    // that.
    body_.remove();
    if (parent_ != nullptr) {
        parent_->release(*this);
    }
}

Subscription DisplayObject::onTouch(const Lifetime& owner, TouchHandler handler) {
    return touched_.connect(owner,
                            [call = std::move(handler)](const Touch& touch, TouchResult& result) {
                                // The greatest answer wins, so a later handler cannot undo the
                                // capture of an earlier one by letting the touch pass.
                                result = std::max(result, call(touch));
                            });
}

Subscription DisplayObject::onTouch(const Lifetime& owner, TouchPhase phase, Action action) {
    return onTouch(owner, [phase, call = std::move(action)](const Touch& touch) {
        if (touch.phase == phase) {
            call();
        }
        return TouchResult::pass;
    });
}

Subscription DisplayObject::onAnyTouch(const Lifetime& owner, Action action) {
    return onTouch(owner, [call = std::move(action)](const Touch& /*touch*/) {
        call();
        return TouchResult::pass;
    });
}

void DisplayObject::draw(DrawList& out, const Transform& parent, float parentAlpha) const {
    const float alpha = parentAlpha * alpha_;
    // Alpha is multiplied down the tree: a child at 0.05 in a group at 0.1 comes to 0.005 and is
    // not drawn. It can still be touched, because takesTouches() asks just that an object's own
    // alpha is above 0.
    if (visible_ && alpha > faintestDrawn) {
        drawSelf(out, parent.nest(transform_), alpha);
    }
}

std::optional<GameTime> DisplayObject::nextChange() const {
    return visible_ ? nextChangeOfSelf() : std::nullopt;
}

bool DisplayObject::contains(Vec2 local) const {
    // The edges count as inside. An object of 100 by 40 reaches from -50 to 50 and -20 to 20
    // around a central anchor, but from 0 to 100 and 0 to 40 with the anchor at (0, 0).
    const Vec2 offset = local - middle();
    return std::abs(offset.x) <= size().x / 2 && std::abs(offset.y) <= size().y / 2;
}

void DisplayObject::collectTouched(Vec2 point, std::vector<std::weak_ptr<DisplayObject>>& out) {
    if (takesTouches() && !touched_.empty() && contains(toLocal(point))) {
        // Held weakly, so that an object which a handler removes in the meantime is not kept alive
        // by the list.
        out.push_back(weak_from_this());
    }
}

Quad DisplayObject::quad(const Picture& picture, const Transform& transform, Vec2 centre, Vec2 size,
                         Color tint) {
    // The picture may be null, as for a Rectangle that is not turned, so its size is read only
    // when there is one.
    const PixelSize pixels = picture ? picture->size : PixelSize{};
    return {.picture = picture,
            .source = {0, 0, pixels.width, pixels.height},
            .centre = transform.apply(centre),
            .size = size * transform.scale,
            .rotation = transform.rotation,
            .tint = tint};
}

TouchResult DisplayObject::hear(const Touch& touch) {
    TouchResult result = TouchResult::pass;
    touched_.emit(touch, result);
    return result;
}

} // namespace flourfling
