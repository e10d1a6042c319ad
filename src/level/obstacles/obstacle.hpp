#pragma once

#include "data/outlines.hpp"
#include "level/item.hpp"
#include "level/level_state.hpp"

#include <memory>
#include <utility>

namespace flourfling {

/// An obstacle at play. Its constructor builds it; a kind overrides only the steps that it needs.
/// Timers, tweens and listeners started on the site's scope end by themselves with the run.
class Obstacle {
public:
    virtual ~Obstacle() = default;

    /// The scene has been entered; the recipe card may still be up.
    virtual void enterObstacle() {}
    /// Play begins.
    virtual void armObstacle() {}
    virtual void exitObstacle() {}

    /// The item has touched the body that bears this obstacle's name. The contact is not solved
    /// yet.
    virtual void onItemContact(Item& /*item*/) {}

    /// Something now stands on this obstacle.
    virtual void carry(DisplayObject& /*rider*/) {}

    /// What the item is to fly behind, if anything.
    [[nodiscard]] virtual DisplayObject* overItem() const { return nullptr; }
};

/// Where, and in what, an entry is built.
struct ObstacleSite {
    World& world;
    Scope& scope;
    LevelState& state;
    std::string_view objectName;
    Vec2 position;
    DrawLayer drawLayer;
    /// None for an obstacle that stands on nothing.
    Obstacle* host;

    /// Adds a piece of the obstacle to its layer, and to its host's load.
    template <typename T, typename... Args>
    T& add(std::string_view name, Vec2 offset, Args&&... args) const {
        T& piece = world.game.add<T>(position + offset, std::forward<Args>(args)...);
        piece.setName(name);
        world.putInLayer(piece, drawLayer);
        if (host != nullptr) {
            host->carry(piece);
        }
        return piece;
    }

    /// The piece that bears the entry's name and stands at its position.
    Image& addPicture(std::string_view path) const { return add<Image>(objectName, {}, path); }

    void addBody(DisplayObject& piece, Outline outline,
                 BodyType type = BodyType::staticBody) const {
        world.physics.addBody(piece, {piece.name(), type, std::move(outline)});
    }
};

/// For ObstacleEntry::buildObstacle: constructs a `Kind` from the site and `parameters`.
template <typename Kind, typename... Parameters>
auto builderOf(Parameters... parameters) {
    return [=](const ObstacleSite& site) { return std::make_unique<Kind>(site, parameters...); };
}

} // namespace flourfling
