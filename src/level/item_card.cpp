/*
 * Puts the loaded item's name and weight on the card as two tilted lines of text, and rewrites
 * both as items change. The names are fetched once, in kind order, when the card is built, so
 * showing an item is only a table lookup.
 */
#include "level/item_card.hpp"

namespace flourfling {
namespace {

constexpr float boxWidth = 128;
constexpr float tilt = -3;
constexpr float nameOffsetY = -15;
constexpr float weightSize = 30;

// The line starts empty and is moved behind circleItemHelper, the object that takes the sling's
// touches.
Text& addLine(World& world, std::string_view font, float size, float offsetY) {
    const Vec2 card = world.itemInfo_background.position();
    auto& line = world.game.add<Text>({card.x / 1.5F, card.y + offsetY}, "",
                                      TextStyle{.font = font,
                                                .size = size,
                                                .color = black,
                                                .width = boxWidth,
                                                .alignment = Alignment::centre});
    line.setAnchor({0, 0.5F});
    line.setRotation(tilt);
    line.moveBehind(world.circleItemHelper);
    return line;
}

} // namespace

ItemCard::ItemCard(World& world, Style style, const std::function<std::string(ItemKind)>& nameOf)
    : itemInfo_currentItem_(addLine(world, style.font, style.nameSize, nameOffsetY)),
      itemInfo_itemWeight_(addLine(world, style.font, weightSize, style.weightOffsetY)) {
    // Kinds count from 1, so kind k is stored at index k - 1: bakingpowder (1) at 0, strawberry
    // (12) at 11. show() subtracts the same 1.
    for (int index = 1; index <= itemKindCount; ++index) {
        itemTableNames_.push_back(nameOf(static_cast<ItemKind>(index)));
    }
}

void ItemCard::show(ItemKind kind) {
    itemInfo_currentItem_.setText(
        itemTableNames_.at(static_cast<std::size_t>(kindIndex(kind) - 1)));
    itemInfo_itemWeight_.setText(traitsOf(kind).weightText);
}

void ItemCard::clear() {
    itemInfo_currentItem_.setText("");
    itemInfo_itemWeight_.setText("");
}

} // namespace flourfling
