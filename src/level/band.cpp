/*
 * Draws the sling by placing the pouch, ending both elastic lines at one point and reordering what
 * is in front. The item's position drives holdItem(), drawSlingLines() and stretch(), while
 * snapBack() hands the pouch to a tween that the lines follow. Placing the pouch again ends that
 * motion.
 */
#include "level/band.hpp"

namespace flourfling {
namespace {

constexpr Vec2 pouchRestOffset{-40, -90};
constexpr GameTime snapBackTime = 150ms;

/// The last ends up foremost.
void toFront(const std::vector<DisplayObject*>& objects) {
    for (DisplayObject* object : objects) {
        object->toFront();
    }
}

} // namespace

Band::Band(World& world, Scope& scope, std::vector<DisplayObject*> overItem)
    : world_(world), scope_(scope), overItem_(std::move(overItem)) {}

void Band::holdItem() {
    // Half the width left of the item's position: an item 80 wide at x 300 gives x 260.
    const Vec2 leftEdge = world_.item.position() - Vec2{world_.item.size().x / 2, 0};
    placePouch(leftEdge, {0, 0.5F});
    endLinesAt(leftEdge);
}

void Band::drawSlingLines() {
    holdItem();
    raiseItem();
    // The fork comes last and covers the pouch; in stretch() the pouch comes last and covers the
    // fork.
    toFront({&world_.frontLine, &world_.slingshot, &world_.catapult});
}

void Band::stretch(ItemKind kind, Vec2 pull) {
    const SlingBandDivisors divisors = slingBandDivisors(kind, pull);
    placePouch(world_.item.position() + pull / divisors.pouch, {0.5F, 0.5F});
    endLinesAt(world_.item.position() + pull / divisors.band);
    raiseItem();
    toFront({&world_.catapult, &world_.frontLine, &world_.slingshot});
}

void Band::snapBack() {
    toFront({&world_.bowlIMGFront, &world_.fill, &world_.slingshot, &world_.catapult,
             &world_.backLine, &world_.frontLine});
    pouchSpring_ =
        scope_.tween(world_.slingshot, {.time = snapBackTime,
                                        .position = world_.catapult.position() + pouchRestOffset});
    // The lines have no tween of their own, so each frame moves their ends to the pouch.
    linesFollowPouch_ = scope_.onFrame([this] { endLinesAt(world_.slingshot.position()); });
}

void Band::placePouch(Vec2 position, Vec2 anchor) {
    // A spring still running would move the pouch away again, and the frame callback would drag
    // the line ends after it.
    pouchSpring_.cancel();
    linesFollowPouch_.cancel();
    world_.slingshot.setPosition(position);
    world_.slingshot.setAnchor(anchor);
}

void Band::endLinesAt(Vec2 end) {
    world_.backLine.setEnd(end);
    world_.frontLine.setEnd(end);
}

void Band::raiseItem() {
    toFront({&world_.backLine, &world_.item});
    toFront(overItem_);
    toFront({&world_.bowlIMGFront, &world_.fill});
}

} // namespace flourfling
