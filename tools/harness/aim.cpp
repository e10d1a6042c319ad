#include "harness/aim.hpp"

#include <cmath>
#include <functional>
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

/// The point of the content that the affine map `toInner` takes to `inner`; none if the map
/// squashes the plane, as a group scaled to nothing does.
std::optional<Vec2> undo(const std::function<Vec2(Vec2)>& toInner, Vec2 inner) {
    // Samples far apart keep the rounding of large coordinates out of the slopes.
    constexpr float reach = Screen::width;
    const Vec2 base = toInner({});
    const Vec2 alongX = (toInner({reach, 0}) - base) / reach;
    const Vec2 alongY = (toInner({0, reach}) - base) / reach;
    const float determinant = alongX.x * alongY.y - alongY.x * alongX.y;
    if (!std::isnormal(determinant)) {
        return std::nullopt;
    }
    const Vec2 offset = inner - base;
    return Vec2{(offset.x * alongY.y - alongY.x * offset.y) / determinant,
                (alongX.x * offset.y - offset.x * alongX.y) / determinant};
}

/// `across` runs from (0, 0) to (1, 1) over the aimed share of what the object draws.
std::optional<Vec2> pointOn(const DisplayObject& object, Vec2 across) {
    // At full strength, so that a faint object, which still takes touches, is drawn too. Drawn
    // alone, the object is in its parent group's coordinates.
    DrawList drawn;
    object.draw(drawn, {}, 1 / object.alpha());
    if (drawn.size() != 1) {
        return std::nullopt;
    }
    const Quad& quad = drawn.front();
    const Vec2 inParent =
        quad.centre + rotated((across - Vec2{0.5F, 0.5F}) * quad.size * aimedShare, quad.rotation);
    // The touch router's own way from the screen to the object, so that the two cannot disagree.
    const Transform placed{object.position(), object.scale(), object.rotation()};
    return undo([&](Vec2 point) { return placed.apply(object.toLocal(point)); }, inParent);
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
