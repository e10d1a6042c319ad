#pragma once

#include "campaign/recipe_progress.hpp"
#include "level/world.hpp"
#include "platform/display/text.hpp"

#include <vector>

namespace flourfling {

/// The "x3" beside each ingredient on the shelf, over two white shadows that lift it off the art.
class ShelfCounts {
public:
    ShelfCounts(World& world, const RecipeProgress& progress);

    void refresh();

private:
    struct Label {
        Slot slot;
        Text* text;
    };

    void addLabel(World& world, Slot slot, Vec2 offset, Color color);

    const RecipeProgress& progress_;
    std::vector<Label> labels_;
};

} // namespace flourfling
