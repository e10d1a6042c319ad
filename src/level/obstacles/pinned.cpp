/*
 * Makes pans and a lamp that hang from or turn about a fixed hub. The three functions at the end
 * only describe an obstacle; the work happens when an entry's `buildObstacle` runs. `Pinned` then
 * adds the picture, gives it a dynamic body, sets a small solid near it and joins the two.
 * `SpinningPan` adds a starting push, and from `enterObstacle` on a timer renews its torque.
 */
#include "level/obstacles/kinds.hpp"
#include "level/obstacles/obstacle.hpp"

#include <fmt/core.h>

namespace flourfling {
namespace {

constexpr GameTime spinPeriod = 1000ms;

struct Pinning {
    std::string_view picture;
    Outline outline;
    std::string hubName;
    /// From the picture's centre.
    Vec2 hubOffset;
    float hubSide;
    /// None for a free pivot.
    std::optional<float> motorTorque;
};

/// A body that turns about an unseen hub.
class Pinned : public Obstacle {
public:
    Pinned(const ObstacleSite& site, const Pinning& pinning)
        : swinging_(site.addPicture(pinning.picture)) {
        // The body has to exist before `body()` can be pinned to the hub below.
        site.addBody(swinging_, pinning.outline, BodyType::dynamicBody);
        Rectangle& hub = site.world.addSolid(pinning.hubName, site.position + pinning.hubOffset,
                                             {pinning.hubSide, pinning.hubSide});
        site.world.putInLayer(hub, site.drawLayer);
        body().pinTo(hub, pinning.motorTorque);
    }

    // Breaks the joint with the hub. A hanging pan or lamp is then free to fall, while a spinning
    // pan is not, as its gravity scale is 0.
    void exitObstacle() override { body().unpin(); }

protected:
    [[nodiscard]] Body& body() const { return swinging_.body(); }

private:
    Image& swinging_;
};

Pinning panPinning(std::string_view name, Outline outline, float hubOffsetY,
                   std::optional<float> motorTorque) {
    // The hub takes the last character of the pan's name, so `obstacle_sarten1` gets
    // `sartenHead1`; the name must not be empty. As y grows downwards, a `hubOffsetY` of 120
    // becomes -120, a hub above the picture's centre.
    return {.picture = "assets/obstacle_sarten.png",
            .outline = std::move(outline),
            .hubName = fmt::format("sartenHead{}", name.back()),
            .hubOffset = {-13, -hubOffsetY},
            .hubSide = 30,
            .motorTorque = motorTorque};
}

class SpinningPan : public Pinned {
public:
    // The empty motor torque leaves the pivot free, so the turning comes from the pushes given
    // here and by the timer.
    SpinningPan(const ObstacleSite& site, Spin spin)
        : Pinned(site, panPinning(site.objectName, sarten_shape_gira(), spin.hubOffsetY, {})),
          scope_(site.scope), spinTorque_(spin.spinTorque) {
        body().setGravityScale(0);
        body().applyLinearImpulse({spin.startImpulse, 0});
        body().applyTorque(spin.startTorque);
    }

    void enterObstacle() override {
        // The callback holds `this`, so the pan must live for as long as the scope runs the timer.
        scope_.every(spinPeriod, [this] { body().applyTorque(spinTorque_); });
    }

private:
    Scope& scope_;
    float spinTorque_;
};

} // namespace

ObstacleEntry hangingPan(Position position, float motorTorque) {
    constexpr std::string_view name = "obstacle_sarten1";
    constexpr float hubOffsetY = 120;
    return {.objectName = name,
            .position = position,
            .buildObstacle = builderOf<Pinned>(
                panPinning(name, sarten_shape_quieto(), hubOffsetY, motorTorque))};
}

ObstacleEntry hangingLamp(Position position) {
    return {.objectName = "obstacle_lamp1",
            .position = position,
            .buildObstacle = builderOf<Pinned>(Pinning{.picture = "assets/obstacle_lamp.png",
                                                       .outline = lamp_shape_quieto(),
                                                       .hubName = "lampHead1",
                                                       .hubOffset = {0, -210},
                                                       .hubSide = 10,
                                                       .motorTorque = usualMotorTorque})};
}

// The hub's name is made from the site's object name when the pan is built, so pans whose names
// end in the same character get hubs of the same name.
ObstacleEntry spinningPan(std::string_view name, Position position, Spin spin) {
    return {
        .objectName = name, .position = position, .buildObstacle = builderOf<SpinningPan>(spin)};
}

} // namespace flourfling
