/*
 * Creates one Simulation and shares it with the scope's physics callback and the bodies added
 * here. The callback holds its own pointer, so stepping does not depend on this object's lifetime.
 */
#include "platform/physics/physics_world.hpp"

#include "platform/physics/simulation.hpp"

namespace flourfling {

PhysicsWorld::PhysicsWorld(Scope& scope, Vec2 gravity)
    : simulation_(std::make_shared<Simulation>(b2Vec2{gravity.x, gravity.y})) {
    scope.onPhysics([simulation = simulation_] { simulation->step(); });
}

void PhysicsWorld::addBody(DisplayObject& object, const BodyDefinition& definition) {
    object.body().create(simulation_, definition);
}

Subscription PhysicsWorld::onCollision(const Lifetime& owner, Action action) {
    return simulation_->collided().connect(owner, std::move(action));
}

void PhysicsWorld::stepBare() {
    simulation_->solve();
}

Polygon boxOf(const DisplayObject& object) {
    // Half extents: a 100 by 40 object at scale 0.5 gives corners at ±25 and ±10.
    const auto [x, y] = object.size() * object.scale() / 2;
    return {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
}

} // namespace flourfling
