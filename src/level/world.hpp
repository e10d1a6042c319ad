#pragma once

#include "level/kitchen.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/sprite.hpp"
#include "platform/physics/physics_world.hpp"

#include <string_view>
#include <vector>

namespace flourfling {

/// The bodies that end a shot.
namespace tag {

inline constexpr std::string_view floorLimit = "floorLimit";
inline constexpr std::string_view rightLimit = "rightLimit";
inline constexpr std::string_view leftLimit = "leftLimit";
inline constexpr std::string_view topLimit = "topLimit";
inline constexpr std::string_view bowlLimit = "bowlLimit";

constexpr bool isWorldLimit(std::string_view myName) {
    return myName == floorLimit || myName == rightLimit || myName == leftLimit ||
           myName == topLimit;
}

} // namespace tag

/// Writes the console's line for a contact.
void logCollision(const DisplayObject& object, const DisplayObject& other);

/// The room and its furniture, without the obstacles. All of it lies in the group `game`, which
/// the camera moves and scales. The members are built in the order in which they are drawn.
class World {
public:
    World(Group& view, Scope& scope, const Screen& shownOn, const Kitchen& kitchen);

    /// Moves a new object of `game` to the front of its layer.
    void putInLayer(DisplayObject& object, DrawLayer layer) const;

    /// A hidden rectangle with a static body, tagged `myName`.
    Rectangle& addSolid(std::string_view myName, Vec2 centre, Vec2 size, Material material = {});

    /// Everything that travels with a moving bowl.
    [[nodiscard]] std::vector<DisplayObject*> bowlParts() const;

    /// The origin of every pull.
    [[nodiscard]] Vec2 launchAnchor() const;
    /// Where a loaded item waits.
    [[nodiscard]] Vec2 forkRestPoint() const;

    const Screen screen;
    PhysicsWorld physics;
    Group& game;

    Image& background_tiles1;
    Rectangle& floorLimit;
    Image& leftTable;
    /// Gone in a level whose bowl moves.
    Image* rightTable;
    Image& shelfStart;
    /// The shelf's slots.
    std::vector<Sprite*> nextItem;

    /// The bowl's point of reference.
    Rectangle& bowlBot;
    Rectangle& bowlLeft;
    Rectangle& bowlRight;
    /// An item that touches this bar is in the bowl.
    Rectangle& bowlLimit;
    Image& topShelf;

    Line& backLine;
    Sprite& item;
    Line& frontLine;
    /// The pouch.
    Image& slingshot;

    Image& bowlIMGFront;
    Image& bowlIMGBack;
    Sprite& fill;
    /// The fork.
    Image& catapult;
    Image& itemInfo_background;
    /// Unseen; takes the sling's touches.
    Circle& circleItemHelper;

private:
    Rectangle& addLimits(float topLimitY);
    Rectangle& addBowlWall(std::string_view myName, float offsetX, float rotation);
};

} // namespace flourfling
