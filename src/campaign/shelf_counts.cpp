/*
 * Shows how many of each item are left as three stacked texts per slot: two shadows and a black
 * number. The constructor creates them empty and fills them through refresh(), which has to run
 * again after the progress changes.
 */
#include "campaign/shelf_counts.hpp"

#include "services/look.hpp"

#include <fmt/core.h>

namespace flourfling {
namespace {

constexpr float shadowOffset = 3;
constexpr Color shadowColor = white.faded(0.9F);

} // namespace

ShelfCounts::ShelfCounts(World& world, const RecipeProgress& progress) : progress_(progress) {
    // Every shadow is added before the first black number, so no shadow covers a neighbouring
    // slot's count.
    for (Slot slot = 0; slot < world.nextItem.size(); ++slot) {
        addLabel(world, slot, {-shadowOffset, -shadowOffset}, shadowColor);
        addLabel(world, slot, {shadowOffset, shadowOffset}, shadowColor);
    }
    for (Slot slot = 0; slot < world.nextItem.size(); ++slot) {
        addLabel(world, slot, {}, black);
    }
    refresh();
}

void ShelfCounts::refresh() {
    for (const auto& [slot, text] : labels_) {
        text->setText(fmt::format("x{}", progress_.itemsLeft(slot)));
    }
}

void ShelfCounts::addLabel(World& world, Slot slot, Vec2 offset, Color color) {
    const Sprite& item = *world.nextItem.at(slot);
    // An item 52 points wide gets its text 52 / 2.6 = 20 points to the right of its position.
    auto& text = world.game.add<Text>(
        item.position() + Vec2{item.size().x / 2.6F, 0} + offset, "",
        TextStyle{.font = font::fatFreddieContour, .size = 25, .color = color});
    text.moveBehind(world.bowlBot);
    labels_.push_back({slot, &text});
}

} // namespace flourfling
