#pragma once

#include "platform/display/display_object.hpp"
#include "platform/time/clock.hpp"

#include <memory>

namespace flourfling {

/// Rigid bodies, at 50 points to the metre.
class PhysicsWorld {
public:
    /// Runs until `scope` ends. `gravity` is in metres a second squared.
    PhysicsWorld(Scope& scope, Vec2 gravity);

    /// Gives the object a body where it stands, in place of any that it had.
    void addBody(DisplayObject& object, const BodyDefinition& definition);

    /// Called as any two bodies begin to touch, after their own listeners.
    Subscription onCollision(const Lifetime& owner, Action action);

    /// Box2D's share of a step and nothing else: the yardstick of the benchmark.
    void stepBare();

private:
    std::shared_ptr<Simulation> simulation_;
};

/// The rectangle that a centred object covers at its present scale.
Polygon boxOf(const DisplayObject& object);

} // namespace flourfling
