#pragma once

#include "level/band.hpp"
#include "level/guide_dots.hpp"
#include "level/item.hpp"

namespace flourfling {

/// Loads the item, lets the player pull it back and launches it.
class Slingshot {
public:
    Slingshot(World& world, Scope& scope, Item& item, Pictures& pictures,
              std::vector<DisplayObject*> overItem);

    /// The item fades in and slides into the fork. The first may be pulled before it is there.
    void loadFirstItem(ItemKind kind);
    void loadNextItem(ItemKind kind);

    [[nodiscard]] bool isLoading() const { return isLoading_; }

    TouchResult onSlingTouch(const Touch& touch);

private:
    void load(ItemKind kind, Vec2 from);
    void settleInFork();
    [[nodiscard]] bool isOnScreen(Vec2 finger) const;
    void pullItem(Vec2 pull);
    void release(Vec2 pull);

    World& world_;
    Scope& scope_;
    Item& item_;
    Band band_;
    GuideDots guideDots_;

    bool isLoading_ = false;
    bool isDragging_ = false;
    /// One pull to an item: set from the start of a pull until the next item is in the fork.
    bool slingLock_ = false;
    Subscription slideIn_;
    Subscription timerDrawFirstLine_;
};

} // namespace flourfling
