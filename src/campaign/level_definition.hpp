#pragma once

#include "level/kitchen.hpp"

#include <optional>
#include <vector>

namespace flourfling {

/// One slot of the shelf, which is also one line of the recipe.
struct Stock {
    ItemKind kind = ItemKind::bakingpowder;
    int itemsLeft = 3;
    int recipeNeeds = 1;
};

struct LevelDefinition {
    int levelNumber = 0;
    /// In the order of the kinds.
    std::vector<Stock> stock;
    /// The honey jar has to reach the bowl before the recipe's last ingredient does.
    bool needsHoney = false;
    float bowlX = 0;
    float cameraStartOffset = 0;
    float topLimitY = usualTopLimitY;
    float spinFactor = usualSpinFactor;
    std::vector<ObstacleEntry> obstacles;

    [[nodiscard]] Kitchen kitchen() const;

    /// None for the last level.
    [[nodiscard]] std::optional<int> unlockLevel() const;
};

/// All of the campaign, level 1 first.
std::vector<LevelDefinition> levelDefinitions();

} // namespace flourfling
