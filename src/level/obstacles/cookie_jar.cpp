/*
 * Describes a cookie jar standing on its host: a picture with a static body along its outline, and
 * a plain Obstacle, as the jar does nothing of its own during play.
 */
#include "level/obstacles/kinds.hpp"
#include "level/obstacles/obstacle.hpp"

namespace flourfling {

ObstacleEntry cookieJar(std::string_view name, Host host, CookieJar jar) {
    return {.objectName = name,
            .hostName = host.hostName,
            .position = host.plus(jar.offset),
            .buildObstacle = [=](const ObstacleSite& site) {
                site.addBody(site.addPicture("assets/obstacle_cookiejar.png"),
                             {{cookieJarShape(), {.bounce = jar.bounce, .friction = 1}}});
                return std::make_unique<Obstacle>();
            }};
}

} // namespace flourfling
