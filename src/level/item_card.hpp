#pragma once

#include "level/world.hpp"
#include "platform/display/text.hpp"

#include <functional>
#include <string>
#include <vector>

namespace flourfling {

/// The name and the weight of the loaded item, on the card under the shelf.
class ItemCard {
public:
    struct Style {
        std::string_view font;
        float nameSize;
        /// How far below the card's centre the weight stands.
        float weightOffsetY;
    };

    ItemCard(World& world, Style style, const std::function<std::string(ItemKind)>& nameOf);

    void show(ItemKind kind);
    void clear();

private:
    std::vector<std::string> itemTableNames_;
    Text& itemInfo_currentItem_;
    Text& itemInfo_itemWeight_;
};

} // namespace flourfling
