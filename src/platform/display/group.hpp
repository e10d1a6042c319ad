#pragma once

#include "platform/display/display_object.hpp"
#include "platform/display/stage.hpp"

#include <memory>
#include <utility>
#include <vector>

namespace flourfling {

/// Objects that move, scale and fade together, drawn in the order in which they were added.
class Group : public DisplayObject {
public:
    explicit Group(Stage& stage) : stage_(stage) {}
    ~Group() override;

    /// Makes an object in front of the others: `view.add<Image>({640, 360}, "assets/ok.png")`.
    template <typename T, typename... Args>
    T& add(Vec2 position, Args&&... args) {
        auto child = std::make_shared<T>(stage_, std::forward<Args>(args)...);
        child->setPosition(position);
        child->parent_ = this;
        children_.push_back(child);
        return *child;
    }

    /// Back to front.
    [[nodiscard]] const std::vector<std::shared_ptr<DisplayObject>>& children() const {
        return children_;
    }

private:
    friend class DisplayObject;

    void drawSelf(DrawList& out, const Transform& transform, float alpha) const override;
    [[nodiscard]] std::optional<GameTime> nextChangeOfSelf() const override;
    void collectTouched(Vec2 point, std::vector<std::weak_ptr<DisplayObject>>& out) override;

    /// Puts `child` right behind `sibling`, or in front of all without one.
    void reinsert(DisplayObject& child, const DisplayObject* sibling);
    std::shared_ptr<DisplayObject> release(DisplayObject& child);

    Stage& stage_;
    std::vector<std::shared_ptr<DisplayObject>> children_;
};

} // namespace flourfling
