/*
 * Builds a jello pad on a plate and throws up the item that touches it. The pad has a static box
 * body; the plate is only a picture. On contact the item's velocity is cut down first, and an
 * impulse taken from its former fall then sends it upward.
 */
#include "data/frame_tables.hpp"
#include "level/obstacles/kinds.hpp"
#include "level/obstacles/obstacle.hpp"

namespace flourfling {
namespace {

constexpr int jelloAbovePlate = 20;
constexpr Sequence jelloActivated{.frameCount = 9, .duration = 250ms};

class JelloPad : public Obstacle {
public:
    JelloPad(const ObstacleSite& site, Jello jello)
        : jello_(std::move(jello)),
          sprite_(site.add<Sprite>(site.objectName, {}, jello_spriteData)) {
        site.addBody(sprite_, {{boxOf(sprite_), {jello_.bounce, jello_.friction}}});
        site.add<Image>(sprite_.name() + "Plate", {0, jelloAbovePlate}, "assets/jelloplate.png")
            .setRotation(jello_.plateRotation);
    }

    void onItemContact(Item& item) override {
        sprite_.play(jelloActivated);
        // Read before the change below, since the impulse needs the original fall. With the
        // default Jello, an egg arriving at (300, 400) is set to (200, 0) and then gets an upward
        // impulse of 400 / 8 = 50.
        const Vec2 velocity = item.body().linearVelocity();
        item.body().setLinearVelocity(
            {velocity.x / jello_.jelloVxDivisor, velocity.y * jello_.jelloVyFactor});
        item.body().applyLinearImpulse({0, -velocity.y / bounceDivisor(item.kind())});
    }

private:
    [[nodiscard]] float bounceDivisor(ItemKind kind) const {
        const auto own = jello_.bounceDivisorOverride.find(kind);
        return own != jello_.bounceDivisorOverride.end() ? own->second
                                                         : traitsOf(kind).jelloBounceDivisor;
    }

    Jello jello_;
    Sprite& sprite_;
};

} // namespace

// With the default plateOffsetY of 78, the pad stands 98 above the host and its plate 20 lower, at
// 78.
ObstacleEntry jelloPad(std::string_view name, Host host, const Jello& jello) {
    return {.objectName = name,
            .hostName = host.hostName,
            .position = host.plus({0, -jello.plateOffsetY - jelloAbovePlate}),
            .drawLayer = DrawLayer::shelfLayer,
            .buildObstacle = builderOf<JelloPad>(jello)};
}

} // namespace flourfling
