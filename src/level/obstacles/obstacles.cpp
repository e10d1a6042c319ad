/*
 * Builds a level's obstacles in list order, then passes the scene's steps and the item's contacts
 * on to them. Each entry's position is resolved first, its host is looked up, and its builder is
 * called with both. Hosts and positions can refer only to obstacles already built, so the order of
 * the entries matters.
 */
#include "level/obstacles/obstacles.hpp"

#include "platform/core/error.hpp"

#include <algorithm>

namespace flourfling {

Obstacles::Obstacles(std::span<const ObstacleEntry> entries, World& world, Scope& scope,
                     LevelState& state) {
    for (const ObstacleEntry& entry : entries) {
        const Vec2 position{resolve(entry.position.x, &Vec2::x, world),
                            resolve(entry.position.y, &Vec2::y, world)};
        // The pointer stays good while built_ grows, because it leads to the obstacle itself and
        // not to its record in the vector.
        Obstacle* host = entry.hostName.empty() ? nullptr : earlier(entry.hostName).obstacle.get();
        const ObstacleSite site{world,    scope,           state, entry.objectName,
                                position, entry.drawLayer, host};
        built_.push_back({entry.objectName, position, entry.buildObstacle(site)});
    }
}

void Obstacles::forEach(void (Obstacle::*step)()) {
    for (const Built& built : built_) {
        (*built.obstacle.*step)();
    }
}

void Obstacles::onItemContact(std::string_view myName, Item& item) {
    // The first obstacle with the name gets the contact; a name that matches none, such as that of
    // a body outside the list, is ignored.
    const auto touched = std::ranges::find(built_, myName, &Built::objectName);
    if (touched != built_.end()) {
        touched->obstacle->onItemContact(item);
    }
}

std::vector<DisplayObject*> Obstacles::overItem() const {
    std::vector<DisplayObject*> objects;
    for (const Built& built : built_) {
        if (DisplayObject* object = built.obstacle->overItem()) {
            objects.push_back(object);
        }
    }
    return objects;
}

const Obstacles::Built& Obstacles::earlier(std::string_view objectName) const {
    const auto found = std::ranges::find(built_, objectName, &Built::objectName);
    if (found == built_.end()) {
        // Also thrown when the named obstacle comes later in the list, or is the entry now being
        // built.
        throw Error("no earlier obstacle of this level is named \"{}\"", objectName);
    }
    return *found;
}

// Only a reference to another entry uses the axis, to take the same coordinate from it. For midX,
// with the left table at x 100, the bowl at 900 and an offset of 50, the result is 1000 / 2 + 50 =
// 550.
float Obstacles::resolve(const Coordinate& coordinate, float Vec2::*axis,
                         const World& world) const {
    const Vec2 bowl = world.bowlBot.position();
    const auto offset = static_cast<float>(coordinate.offset);
    switch (coordinate.ref) {
    case Coordinate::Ref::absolute:
        break;
    case Coordinate::Ref::midX:
        return (world.leftTable.position().x + bowl.x) / 2 + offset;
    case Coordinate::Ref::bowlX:
        return bowl.x + offset;
    case Coordinate::Ref::bowlY:
        return bowl.y + offset;
    case Coordinate::Ref::letterboxOffset:
        return world.screen.letterboxOffset() + offset;
    case Coordinate::Ref::entry:
        return earlier(coordinate.objectName).position.*axis + offset;
    }
    return offset;
}

} // namespace flourfling
