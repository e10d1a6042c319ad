#include "harness/aim.hpp"

#include <cmath>
#include <optional>

namespace flourfling {
namespace {

/// The share of an object's width and height that aims fall in, away from the edges, where
/// rounding could take a point off it. A square's middle 0.7 still lies within its inner circle.
constexpr float aimedShare = 0.7F;

bool takesTouches(const DisplayObject& object) {
    return object.isVisible() && object.alpha() > 0;
}

void collectTouchable(const Group& group, std::vector<DisplayObject*>& out) {
    for (const auto& child : group.children()) {
        if (!takesTouches(*child)) {
            continue;
        }
        if (const auto* inner = dynamic_cast<const Group*>(child.get())) {
            collectTouchable(*inner, out);
        } else if (child->size().x * child->size().y != 0) {
            out.push_back(child.get());
        }
    }
}

/// `across` runs from (0, 0) to (1, 1) over the aimed share of the object's size.
std::optional<Vec2> pointOn(const DisplayObject& object, Vec2 across) {
    const Vec2 local = object.middle() + (across - Vec2{0.5F, 0.5F}) * object.size() * aimedShare;
    const Vec2 point = object.toScreen(local);
    // The touch router goes the other way, which a group scaled to nothing does not allow.
    if (!(length(object.toLocal(point) - local) < 1)) {
        return std::nullopt;
    }
    return point;
}

bool isOnScreen(Vec2 point, const Screen& screen) {
    return point.x >= 0 && point.x <= Screen::width && point.y >= screen.topOffset() &&
           point.y <= screen.topOffset() + screen.height();
}

} // namespace

std::vector<Aim> aimsIn(const Group& root, const Screen& screen, Random& random) {
    std::vector<DisplayObject*> objects;
    if (takesTouches(root)) {
        collectTouchable(root, objects);
    }
    std::vector<Aim> aims;
    for (DisplayObject* object : objects) {
        const Vec2 across{random.between(0, 1), random.between(0, 1)};
        if (const auto point = pointOn(*object, across); point && isOnScreen(*point, screen)) {
            aims.push_back({object, *point});
        }
    }
    return aims;
}

} // namespace flourfling
