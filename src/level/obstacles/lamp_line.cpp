#include "level/obstacles/kinds.hpp"
#include "level/obstacles/obstacle.hpp"

namespace flourfling {
namespace {

constexpr float cordLength = 250;
constexpr float cordWidth = 4;

} // namespace

ObstacleEntry lampLine(Position position) {
    return {.position = position, .buildObstacle = [](const ObstacleSite& site) {
                site.add<Line>({}, {}, site.position - Vec2{0, cordLength}, cordWidth, black);
                return std::make_unique<Obstacle>();
            }};
}

} // namespace flourfling
