/*
 * Builds a loose honey jar and watches what it touches until it reaches the bowl or a world limit.
 * Either contact is recorded in the shared level state; the jar is then removed, and one that fell
 * is rebuilt at its first position and listened to again.
 */
#include "level/obstacles/kinds.hpp"
#include "level/obstacles/obstacle.hpp"

namespace flourfling {
namespace {

constexpr Material honeyMaterial{.bounce = 0.2F, .friction = 1, .density = 0.8F};
constexpr GameTime removalDelay = 10ms;
// Must stay longer than removalDelay: the old jar has to be gone, and jar_ empty, before
// spawnHoney() stores the new one.
constexpr GameTime rebuildDelay = 15ms;

class HoneyJar : public Obstacle {
public:
    explicit HoneyJar(const ObstacleSite& site) : site_(site), jar_(&buildJar()) {}

    void enterObstacle() override { listen(); }

private:
    Image& buildJar() {
        Image& jar = site_.addPicture("assets/obstacle_honey.png");
        site_.addBody(jar, {{honeyShape(), honeyMaterial}}, BodyType::dynamicBody);
        return jar;
    }

    void listen() {
        listener_ = jar_->body().onCollision(
            site_.scope, [this](DisplayObject& other) { onHoneyCollision(other); });
    }

    void onHoneyCollision(const DisplayObject& other) {
        logCollision(*jar_, other);
        const bool hasFallen = tag::isWorldLimit(other.body().myName());
        if (!hasFallen && other.body().myName() != tag::bowlLimit) {
            return;
        }
        // Recorded even after the run has ended, when the jar itself is left alone. A rebuilt jar
        // does not reset it, so it reads fallen until the next deciding contact.
        site_.state.honeyState = hasFallen ? HoneyState::fallen : HoneyState::inBowl;
        if (site_.state.gameEnded) {
            return;
        }
        // The jar may touch more in this step, and must still go only once.
        listener_.cancel();
        site_.scope.after(removalDelay, [this] { std::exchange(jar_, nullptr)->remove(); });
        if (hasFallen) {
            site_.scope.after(rebuildDelay, [this] { spawnHoney(); });
        }
    }

    void spawnHoney() {
        jar_ = &buildJar();
        jar_->toFront();
        listen();
    }

    // Kept as a copy, because the site handed to the constructor is a local of the loop that
    // builds the obstacles, and rebuilding needs it much later.
    ObstacleSite site_;
    /// None once the honey is in the bowl.
    Image* jar_;
    Subscription listener_;
};

} // namespace

ObstacleEntry honeyJar(Host host, Offset offset) {
    return {.objectName = "obstacle_honey1",
            .hostName = host.hostName,
            .position = host.plus(offset),
            .buildObstacle = builderOf<HoneyJar>()};
}

} // namespace flourfling
