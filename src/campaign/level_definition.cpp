/*
 * Joins the three pages of levels into one campaign list and derives from a level its kitchen and
 * the number of the level it opens.
 */
#include "campaign/level_definition.hpp"

#include "campaign/levels/levels.hpp"
#include "services/names.hpp"

#include <algorithm>
#include <iterator>

namespace flourfling {

Kitchen LevelDefinition::kitchen() const {
    std::vector<ItemKind> nextItemRef;
    // Shelf item n comes from stock line n, the same order in which RecipeProgress numbers its
    // slots.
    std::ranges::transform(stock, std::back_inserter(nextItemRef), &Stock::kind);
    return {nextItemRef, bowlX, cameraStartOffset, topLimitY, spinFactor, obstacles};
}

std::optional<int> LevelDefinition::unlockLevel() const {
    return levelNumber < levelCount ? std::optional(levelNumber + 1) : std::nullopt;
}

std::vector<LevelDefinition> levelDefinitions() {
    std::vector<LevelDefinition> levels;
    for (const auto& page : {levels1To12, levels13To24, levels25To36}) {
        std::ranges::move(page(), std::back_inserter(levels));
    }
    return levels;
}

} // namespace flourfling
