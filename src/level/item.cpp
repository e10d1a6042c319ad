/*
 * Takes the one item sprite through a shot: take() poses it and gives it a body, launch() sets it
 * flying, and endShot() hides it and clears the state flags.
 */
#include "level/item.hpp"

namespace flourfling {

void Item::take(ItemKind kind, Vec2 position) {
    // The frame also stores the kind: kind() reads it back from the sprite, so nothing else may
    // change the frame.
    sprite().setFrame(kindIndex(kind));
    sprite().setPosition(position);
    sprite().setRotation(0);
    world_.physics.addBody(sprite(), bodyElements(kind));
}

void Item::launch(Vec2 impulse) {
    body().setType(BodyType::dynamicBody);
    body().applyLinearImpulse(impulse);
    isShotOpen_ = true;
    isMoving_ = true;
}

void Item::park() {
    sprite().setPosition(world_.launchAnchor());
    sprite().setRotation(0);
    sprite().setVisible(false);
}

void Item::endShot() {
    sprite().setVisible(false);
    isShotOpen_ = false;
    isMoving_ = false;
    itemResting_ = false;
}

} // namespace flourfling
