#pragma once

#include "level/item_catalogue.hpp"
#include "level/world.hpp"

#include <vector>

namespace flourfling {

/// How the sling looks: the two elastic lines, the pouch, and what is drawn in front of what.
class Band {
public:
    /// The objects of `overItem` stay in front of the item.
    Band(World& world, Scope& scope, std::vector<DisplayObject*> overItem);

    /// Ends the band at the item's left edge, without touching the drawing order.
    void holdItem();

    /// At rest around the item, behind the fork.
    void drawSlingLines();

    /// Around an item that the finger has pulled by `pull`, in front of the fork.
    void stretch(ItemKind kind, Vec2 pull);

    void snapBack();

private:
    void placePouch(Vec2 position, Vec2 anchor);
    void endLinesAt(Vec2 end);
    void raiseItem();

    World& world_;
    Scope& scope_;
    std::vector<DisplayObject*> overItem_;
    Subscription pouchSpring_;
    Subscription linesFollowPouch_;
};

} // namespace flourfling
