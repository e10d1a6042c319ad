#pragma once

#include "level/obstacles/obstacle.hpp"

#include <memory>
#include <span>
#include <vector>

namespace flourfling {

/// A level's obstacles, built and run in the order of their entries.
class Obstacles {
public:
    Obstacles(std::span<const ObstacleEntry> entries, World& world, Scope& scope,
              LevelState& state);

    void forEach(void (Obstacle::*step)());

    /// Tells the obstacle named `myName`, if there is one.
    void onItemContact(std::string_view myName, Item& item);

    [[nodiscard]] std::vector<DisplayObject*> overItem() const;

private:
    struct Built {
        std::string_view objectName;
        Vec2 position;
        std::unique_ptr<Obstacle> obstacle;
    };

    [[nodiscard]] const Built& earlier(std::string_view objectName) const;
    [[nodiscard]] float resolve(const Coordinate& coordinate, float Vec2::*axis,
                                const World& world) const;

    std::vector<Built> built_;
};

} // namespace flourfling
