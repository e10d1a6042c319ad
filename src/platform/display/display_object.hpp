#pragma once

#include "platform/graphics/draw_list.hpp"
#include "platform/input/touch.hpp"
#include "platform/physics/body.hpp"
#include "platform/time/signal.hpp"
#include "platform/time/timers.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace flourfling {

class Group;

using TouchHandler = std::function<TouchResult(const Touch&)>;

/// A node of the display tree, made by a Group and owned by it. A reference to one is good until
/// it, or a group above it, is removed.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    /// Shown in the playtest tool's state.
    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }

    /// Where the anchor lies in the parent group. Setting it, or the rotation, moves the body.
    [[nodiscard]] Vec2 position() const { return transform_.origin; }
    void setPosition(Vec2 position);

    /// Degrees, clockwise about the anchor.
    [[nodiscard]] float rotation() const { return transform_.rotation; }
    void setRotation(float degrees);

    [[nodiscard]] Vec2 scale() const { return transform_.scale; }
    void setScale(Vec2 scale) { transform_.scale = scale; }
    void setScale(float scale) { setScale({scale, scale}); }

    /// A point of the screen in the object's own coordinates; for a group, those of its children.
    [[nodiscard]] Vec2 toLocal(Vec2 point) const;

    /// The other way: a point in the object's own coordinates, on the screen.
    [[nodiscard]] Vec2 toScreen(Vec2 local) const;

    /// The middle of the object in its own coordinates, whose origin is the anchor.
    [[nodiscard]] Vec2 middle() const { return (Vec2{0.5F, 0.5F} - anchor_) * size(); }

    /// Fractions of the size: (0, 0) is the top left corner; the default is the centre.
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }

    [[nodiscard]] float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = alpha; }

    /// A hidden or wholly transparent object takes no touches; its body stays solid.
    [[nodiscard]] bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    /// Before scaling, in points.
    [[nodiscard]] virtual Vec2 size() const { return {}; }

    void toFront();
    void moveBehind(const DisplayObject& sibling);

    /// Takes the object out of the tree and its body out of the world. Any handler may do so.
    void remove();

    [[nodiscard]] Body& body() { return body_; }
    [[nodiscard]] const Body& body() const { return body_; }

    Subscription onTouch(const Lifetime& owner, TouchHandler handler);

    /// Acts when a touch is in `phase` on the object, and lets the event pass.
    Subscription onTouch(const Lifetime& owner, TouchPhase phase, Action action);

    /// Acts on every event of a finger that is on the object, even one that slid there.
    Subscription onAnyTouch(const Lifetime& owner, Action action);

    /// Appends what the object looks like under its parent's transform and alpha.
    void draw(DrawList& out, const Transform& parent, float parentAlpha) const;

    /// When the object will next look different by itself, as an animation does; nothing while
    /// only a change made to it can change it.
    [[nodiscard]] std::optional<GameTime> nextChange() const;

protected:
    /// `transform` leads from the object's own coordinates to the content's.
    virtual void drawSelf(DrawList& out, const Transform& transform, float alpha) const = 0;

    /// As nextChange(), for an object that is shown.
    [[nodiscard]] virtual std::optional<GameTime> nextChangeOfSelf() const { return {}; }

    [[nodiscard]] virtual bool contains(Vec2 local) const;

    /// Appends the listening objects at a point of the screen, topmost first.
    virtual void collectTouched(Vec2 point, std::vector<std::weak_ptr<DisplayObject>>& out);

    [[nodiscard]] bool takesTouches() const { return visible_ && alpha_ > 0; }

    /// The whole of `picture`, stretched over `size` around the local point `centre`.
    static Quad quad(const Picture& picture, const Transform& transform, Vec2 centre, Vec2 size,
                     Color tint);

private:
    friend class Body;
    friend class Group;
    friend class TouchRouter;

    TouchResult hear(const Touch& touch);

    std::string name_;
    Group* parent_ = nullptr;
    Transform transform_;
    Vec2 anchor_{0.5F, 0.5F};
    float alpha_ = 1;
    bool visible_ = true;
    Signal<const Touch&, TouchResult&> touched_;
    Body body_{*this};
};

} // namespace flourfling
