#pragma once

// Private to the platform layer.

#include "platform/core/geometry.hpp"
#include "platform/time/signal.hpp"
#include "platform/time/timers.hpp"

#include <box2d/box2d.h>

#include <vector>

namespace flourfling {

inline constexpr float pointsPerMetre = 50;

inline b2Vec2 toMetres(Vec2 points) {
    return {points.x / pointsPerMetre, points.y / pointsPerMetre};
}

inline Vec2 toPoints(b2Vec2 metres) {
    return {metres.x * pointsPerMetre, metres.y * pointsPerMetre};
}

/// The Box2D world behind a PhysicsWorld and its bodies.
class Simulation : private b2ContactListener {
public:
    explicit Simulation(b2Vec2 gravity);

    [[nodiscard]] b2World& world() { return world_; }
    [[nodiscard]] Signal<>& collided() { return collided_; }

    /// Solves, carries out what had to wait, and moves the objects to their bodies.
    void step();
    void solve();

    /// Runs `change` now, or right after the step if one is under way.
    void whenUnlocked(Action change);

    /// Moves a body, waking what it leaves and what it runs into.
    void place(b2Body& body, b2Vec2 position, float angle);

private:
    void BeginContact(b2Contact* contact) override;
    void wakeNeighbours(b2Body& body);

    b2World world_;
    Signal<> collided_;
    std::vector<Action> deferred_;
};

} // namespace flourfling
