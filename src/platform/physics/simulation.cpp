#include "platform/physics/simulation.hpp"

#include "platform/display/display_object.hpp"
#include "platform/time/game_time.hpp"

#include <utility>

namespace flourfling {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

/// None once the body has been removed and only waits for the end of the step.
Body* ownerOf(b2Body& body) {
    return reinterpret_cast<Body*>(body.GetUserData().pointer); // NOLINT(performance-no-int-to-ptr)
}

struct Waker : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        fixture->GetBody()->SetAwake(true);
        return true;
    }
};

} // namespace

Simulation::Simulation(b2Vec2 gravity) : world_(gravity) {
    world_.SetContactListener(this);
}

void Simulation::solve() {
    world_.Step(toSeconds(stepTime), velocityIterations, positionIterations);
}

void Simulation::step() {
    solve();
    for (const Action& change : std::exchange(deferred_, {})) {
        change();
    }
    for (b2Body* body = world_.GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (body->GetType() == b2_dynamicBody) {
            ownerOf(*body)->leadObject();
        }
    }
}

void Simulation::whenUnlocked(Action change) {
    if (world_.IsLocked()) {
        deferred_.push_back(std::move(change));
    } else {
        change();
    }
}

void Simulation::place(b2Body& body, b2Vec2 position, float angle) {
    wakeNeighbours(body);
    body.SetTransform(position, angle);
    wakeNeighbours(body);
}

void Simulation::BeginContact(b2Contact* contact) {
    b2Body& first = *contact->GetFixtureA()->GetBody();
    b2Body& second = *contact->GetFixtureB()->GetBody();
    const auto tell = [](b2Body& listener, b2Body& other) {
        if (ownerOf(listener) != nullptr && ownerOf(other) != nullptr) {
            // Held for the call, since the handler may remove either.
            const auto listening = ownerOf(listener)->object_.shared_from_this();
            const auto touched = ownerOf(other)->object_.shared_from_this();
            listening->body().collided_.emit(*touched);
        }
    };
    tell(first, second);
    tell(second, first);
    collided_.emit();
}

// The query finds the body itself too, so a sleeper that is moved wakes as well.
void Simulation::wakeNeighbours(b2Body& body) {
    Waker waker;
    for (b2Fixture* part = body.GetFixtureList(); part != nullptr; part = part->GetNext()) {
        world_.QueryAABB(&waker, part->GetAABB(0));
    }
}

} // namespace flourfling
