#pragma once

#include "level/item_catalogue.hpp"
#include "level/world.hpp"

namespace flourfling {

/// The one ingredient in play. The same sprite serves every shot, taking each kind in turn.
class Item {
public:
    explicit Item(World& world) : world_(world) {}

    [[nodiscard]] Sprite& sprite() const { return world_.item; }
    [[nodiscard]] Body& body() const { return world_.item.body(); }
    [[nodiscard]] ItemKind kind() const { return static_cast<ItemKind>(sprite().frame()); }

    /// Becomes a motionless, upright item of this kind at `position`, with a new body.
    void take(ItemKind kind, Vec2 position);

    /// Opens a shot.
    void launch(Vec2 impulse);

    /// Out of sight at the fork, for the end of a run. The body stays as it is.
    void park();

    /// From the launch until the shot has ended in a hit or a miss.
    [[nodiscard]] bool isShotOpen() const { return isShotOpen_; }

    /// In free flight: from the launch until any two bodies in the world touch.
    [[nodiscard]] bool isMoving() const { return isMoving_; }

    /// The open shot has touched something that did not end it.
    [[nodiscard]] bool isResting() const { return itemResting_; }

    void endFreeFlight() { isMoving_ = false; }
    void comeToRest() { itemResting_ = true; }
    void endShot();

private:
    World& world_;
    bool isShotOpen_ = false;
    bool isMoving_ = false;
    bool itemResting_ = false;
};

} // namespace flourfling
