/*
 * Leaves a dot at the flying item's position every 100 ms, and keeps the trail until shortly after
 * the next launch.
 */
#include "level/guide_dots.hpp"

#include <utility>

namespace flourfling {
namespace {

constexpr GameTime dotPeriod = 100ms;
constexpr GameTime oldTrailLingers = 50ms;

} // namespace

GuideDots::GuideDots(World& world, Scope& scope, const Item& item, Pictures& pictures)
    : world_(world), scope_(scope), item_(item), dot_(pictures.load("assets/pointGuide.png")) {}

void GuideDots::startTrail() {
    // The exchange moves the old dots into the callback and empties the list, so the new flight's
    // dots are not removed with them.
    scope_.after(oldTrailLingers, [oldTrail = std::exchange(guideDots_, {})] {
        for (Image* dot : oldTrail) {
            dot->remove();
        }
    });
    drawTimer_.cancel();
    drawTimer_ = scope_.every(dotPeriod, [this] { addGuideDot(); });
}

void GuideDots::addGuideDot() {
    const Vec2 position = item_.sprite().position();
    // The timer runs on after the flight, but adds no dots then, nor while the item is still left
    // of the fork.
    if (item_.isMoving() && position.x > world_.catapult.position().x) {
        guideDots_.push_back(&world_.game.add<Image>(position, dot_));
    }
}

} // namespace flourfling
