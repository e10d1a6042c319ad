#pragma once

#include "level/item_catalogue.hpp"
#include "level/placement.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace flourfling {

class Obstacle;
struct ObstacleSite;

/// One obstacle of a level, as the functions of obstacles/kinds.hpp write it down.
struct ObstacleEntry {
    std::string_view objectName;
    /// Empty for an obstacle that stands on nothing.
    std::string_view hostName;
    Position position;
    DrawLayer drawLayer = DrawLayer::obstacleLayer;
    std::function<std::unique_ptr<Obstacle>(const ObstacleSite&)> buildObstacle;
};

inline constexpr float usualTopLimitY = -2000;
inline constexpr float usualSpinFactor = 0.07F;

/// All that the level scene reads of a campaign level or a time trial.
struct Kitchen {
    /// The kinds on the shelf, slot by slot.
    std::vector<ItemKind> nextItemRef;
    float bowlX = 0;
    /// How far from the bowl the camera's intro starts.
    float cameraStartOffset = 0;
    float topLimitY = usualTopLimitY;
    /// Degrees by which a flying item is turned for each point of its distance from the origin.
    float spinFactor = usualSpinFactor;
    std::vector<ObstacleEntry> obstacles;
};

} // namespace flourfling
