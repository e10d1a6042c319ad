/*
 * Makes the shelves, both still and moving, and the moving base that replaces the table under the
 * bowl. Two helpers add the picture and its body; the entry functions wrap them in builders that
 * copy their arguments and run later, with a site. Still shelves return a plain `Obstacle`, while
 * moving ones hand their picture to a `Mover`.
 */
#include "level/obstacles/kinds.hpp"
#include "level/obstacles/mover.hpp"

namespace flourfling {
namespace {

// Without a surface the shelf is a picture only, with no body to touch.
Image& addShelf(const ObstacleSite& site, std::optional<Surface> surface) {
    Image& shelf = site.addPicture("assets/shelf.png");
    if (surface) {
        site.addBody(shelf, {{shelfShape(), surface->material()}});
    }
    return shelf;
}

/// Without a surface, solid along its traced outline.
Image& addLongShelf(const ObstacleSite& site, float scale, std::optional<Surface> surface) {
    Image& shelf = site.addPicture("assets/longshelf.png");
    // Scaled first, so that `boxOf` and `addBody` are given the shelf at its final size.
    shelf.setScale(scale);
    site.addBody(shelf, surface ? Outline{{boxOf(shelf), surface->material()}} : longshelf_shape());
    return shelf;
}

} // namespace

ObstacleEntry shelfBlock(std::string_view name, Position position, std::optional<Surface> surface) {
    return {.objectName = name,
            .position = position,
            .drawLayer = DrawLayer::shelfLayer,
            .buildObstacle = [=](const ObstacleSite& site) {
                addShelf(site, surface);
                return std::make_unique<Obstacle>();
            }};
}

ObstacleEntry movingShelf(std::string_view name, Position position, Travel travel,
                          std::optional<Surface> surface) {
    // Borrows the name, position and layer of a still shelf. The builder that comes with them is
    // replaced at once, so leaving out the surface here loses nothing.
    ObstacleEntry entry = shelfBlock(name, position);
    entry.buildObstacle = [=](const ObstacleSite& site) {
        return std::make_unique<Mover>(site, addShelf(site, surface), travel);
    };
    return entry;
}

ObstacleEntry lidShelf(DrawLayer drawLayer) {
    ObstacleEntry entry = shelfBlock("shelfBowl", {bowlX, bowlY - 400}, slippery);
    entry.drawLayer = drawLayer;
    return entry;
}

ObstacleEntry longShelfBlock(std::string_view name, Position position, LongShelf shelf) {
    return {.objectName = name,
            .position = position,
            .drawLayer = shelf.drawLayer,
            .buildObstacle = [=](const ObstacleSite& site) {
                addLongShelf(site, shelf.scale, shelf.surface);
                return std::make_unique<Obstacle>();
            }};
}

ObstacleEntry movingBowl(Travel travel, float scale, std::optional<Surface> surface) {
    return {.objectName = "tabla2",
            .position = {bowlX, letterboxOffset - 38},
            .drawLayer = DrawLayer::tableLayer,
            .buildObstacle = [=](const ObstacleSite& site) {
                // The pointer is cleared as the table goes, so that nobody finds a removed table
                // through it. It must not be null here, which allows one moving bowl to a world.
                std::exchange(site.world.rightTable, nullptr)->remove();
                auto base =
                    std::make_unique<Mover>(site, addLongShelf(site, scale, surface), travel);
                // The parts include `bowlLimit`, so the bar that decides a hit stays with the bowl
                // as it moves.
                for (DisplayObject* part : site.world.bowlParts()) {
                    base->carry(*part);
                }
                return base;
            }};
}

} // namespace flourfling
