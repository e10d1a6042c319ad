/*
 * Makes a plant, solid along its own outline, that stands on another obstacle and offers its
 * picture through `overItem`.
 */
#include "level/obstacles/kinds.hpp"
#include "level/obstacles/obstacle.hpp"

namespace flourfling {
namespace {

class PottedPlant : public Obstacle {
public:
    explicit PottedPlant(const ObstacleSite& site)
        : plant_(site.addPicture("assets/obstacle_planta.png")) {
        site.addBody(plant_, planta_shape());
    }

    [[nodiscard]] DisplayObject* overItem() const override { return &plant_; }

private:
    Image& plant_;
};

} // namespace

// Both coordinates refer to the host's entry: with the host at x 500 and `right` 20, the plant
// stands at x 520.
ObstacleEntry pottedPlant(std::string_view name, Host host, Offset offset) {
    return {.objectName = name,
            .hostName = host.hostName,
            .position = host.plus(offset),
            .buildObstacle = builderOf<PottedPlant>()};
}

} // namespace flourfling
