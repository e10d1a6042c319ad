/*
 * Slides a lead object and its riders to and fro with tweens, one leg at a time, once armed and
 * until the run ends.
 */
#include "level/obstacles/mover.hpp"

namespace flourfling {

Mover::Mover(const ObstacleSite& site, DisplayObject& lead, Travel travel)
    : scope_(site.scope), state_(site.state),
      way_(travel.moverAxis == Axis::x ? Vec2{travel.moverEnd - lead.position().x, 0}
                                       : Vec2{0, travel.moverEnd - lead.position().y}),
      legTime_(travel.legTime), riders_{{lead.weak_from_this(), lead.position()}} {}

void Mover::enterObstacle() {
    scope_.onFrame([this] { updateShelfMotion(); });
}

void Mover::carry(DisplayObject& rider) {
    riders_.push_back({rider.weak_from_this(), rider.position()});
}

void Mover::updateShelfMotion() {
    if (!canMove_ || state_.gameEnded) {
        return;
    }
    // Targets are counted from each rider's start, so errors can't add up over the legs. A lead
    // built at x 200 with moverEnd 500 goes to 500, then back to 200.
    const Vec2 offset = isNextLegOutward_ ? way_ : Vec2{};
    for (const Rider& rider : riders_) {
        if (const auto object = rider.object.lock()) {
            scope_.tween(*object, {.time = legTime_, .position = rider.start + offset});
        }
    }
    isNextLegOutward_ = !isNextLegOutward_;
    canMove_ = false;
    scope_.after(legTime_, [this] { canMove_ = true; });
}

} // namespace flourfling
