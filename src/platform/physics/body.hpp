#pragma once

#include "platform/core/geometry.hpp"
#include "platform/time/signal.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class b2Body;

namespace flourfling {

class DisplayObject;
class Simulation;

enum class BodyType { staticBody, dynamicBody };

struct Material {
    float bounce = 0.2F;
    float friction = 0.3F;
    /// Kilograms a square metre, at 50 points to the metre.
    float density = 1;
};

/// A convex polygon of three to eight points, in points from the object's position.
struct Fixture {
    Polygon shape;
    Material material;
};

struct BodyDefinition {
    /// The tag by which collision handlers tell bodies apart.
    std::string myName;
    BodyType type = BodyType::staticBody;
    std::vector<Fixture> fixtures;
};

/// The physical side of a display object. It lives in the coordinates of the object's parent
/// group, whatever happens to that group. Until PhysicsWorld::addBody and after remove(), every
/// call does nothing. A collision handler may call anything: what Box2D cannot do in mid-step
/// is done right after the step.
class Body {
public:
    using CollisionHandler = std::function<void(DisplayObject& other)>;

    explicit Body(DisplayObject& object) : object_(object) {}
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body() { remove(); }

    [[nodiscard]] bool exists() const { return body_ != nullptr; }
    void remove();

    [[nodiscard]] const std::string& myName() const { return myName_; }

    [[nodiscard]] BodyType type() const;
    void setType(BodyType type);

    /// That of the first fixture.
    [[nodiscard]] Material material() const;

    /// Points a second.
    [[nodiscard]] Vec2 linearVelocity() const;
    void setLinearVelocity(Vec2 velocity);

    /// Degrees a second.
    void setAngularVelocity(float velocity);

    /// Newton seconds, at the object's position.
    void applyLinearImpulse(Vec2 impulse);

    /// Newton metres, for one step.
    void applyTorque(float torque);

    void setGravityScale(float scale);

    /// Continuous collision detection against other dynamic bodies too.
    void setBullet(bool isBullet);

    /// A pivot joint at the hub's position; the two bodies no longer collide. With a
    /// `motorTorque`, in newton metres, a motor holds the joint still like a brake.
    void pinTo(DisplayObject& hub, std::optional<float> motorTorque);
    void unpin();

    /// Called as a contact begins, before it is solved: velocities set here take part in the
    /// solving. The listener stays with the object through a change of body.
    Subscription onCollision(const Lifetime& owner, CollisionHandler handler) {
        return collided_.connect(owner, std::move(handler));
    }

private:
    friend class DisplayObject;
    friend class PhysicsWorld;
    friend class Simulation;

    void create(std::shared_ptr<Simulation> simulation, const BodyDefinition& definition);
    void whenUnlocked(std::function<void(b2Body&)> change);
    void followObject();
    void leadObject();

    DisplayObject& object_;
    /// Shared, so that a scene's members may go in any order.
    std::shared_ptr<Simulation> simulation_;
    b2Body* body_ = nullptr;
    /// Changes that wait for the end of a step end with the body they were meant for.
    std::optional<Lifetime> waiting_;
    std::string myName_;
    Signal<DisplayObject&> collided_;
};

} // namespace flourfling
