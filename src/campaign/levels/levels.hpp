#pragma once

// The campaign's kitchens: one file for each page of the level select.

#include "campaign/level_definition.hpp"
#include "level/obstacles/kinds.hpp"

#include <vector>

namespace flourfling {

std::vector<LevelDefinition> levels1To12();
std::vector<LevelDefinition> levels13To24();
std::vector<LevelDefinition> levels25To36();

/// Springy in itself, on top of the throw that every jello gives.
inline Jello springy(float jelloVxDivisor = Jello{}.jelloVxDivisor) {
    return {.bounce = 1.5F, .friction = 0.3F, .jelloVxDivisor = jelloVxDivisor};
}

/// The items of the middle levels turn a little faster in flight.
inline constexpr float quickSpin = 0.08F;
inline constexpr float lowCeiling = -1500;

} // namespace flourfling
