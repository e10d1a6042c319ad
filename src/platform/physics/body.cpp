/*
 * Ties a display object to a Box2D body, converting between points and metres and between degrees
 * and radians. Changes that Box2D refuses in mid-step are handed to the simulation with a ticket
 * on waiting_, and remove ends that lifetime so that stale changes do nothing. Velocities and
 * impulses are applied at once, and getters answer with defaults while there is no body.
 * followObject carries the object's place to the body, leadObject the body's place to the object.
 */
#include "platform/physics/body.hpp"

#include "platform/core/error.hpp"
#include "platform/display/display_object.hpp"
#include "platform/physics/simulation.hpp"

#include <algorithm>
#include <utility>

namespace flourfling {
namespace {

b2BodyType toBox2d(BodyType type) {
    return type == BodyType::dynamicBody ? b2_dynamicBody : b2_staticBody;
}

// Adds up the cross products of neighbouring points, starting from the last so that the outline is
// closed. A square from -10 to 10 gives four times 200, halved to 400 square points. The absolute
// value allows either winding; the shape must not be empty.
float areaOf(const Polygon& shape) {
    float twice = 0;
    Vec2 previous = shape.back();
    for (const Vec2 point : shape) {
        twice += previous.x * point.y - point.x * previous.y;
        previous = point;
    }
    return std::abs(twice) / 2;
}

/// Box2D would abort on these.
void checkShapes(const BodyDefinition& definition) {
    for (const auto& [shape, material] : definition.fixtures) {
        // The size is tested first, so areaOf never gets an empty outline.
        if (shape.size() < 3 || shape.size() > b2_maxPolygonVertices || areaOf(shape) < 1) {
            throw Error("the outline of {} needs 3 to 8 points and an area", definition.myName);
        }
    }
}

void addFixture(b2Body& body, const Fixture& fixture) {
    std::vector<b2Vec2> points(fixture.shape.size());
    std::ranges::transform(fixture.shape, points.begin(), toMetres);
    b2PolygonShape polygon;
    polygon.Set(points.data(), static_cast<int32>(points.size()));

    b2FixtureDef definition;
    definition.shape = &polygon;
    definition.density = fixture.material.density;
    definition.friction = fixture.material.friction;
    definition.restitution = fixture.material.bounce;
    // Box2D clones the shape here, so the local polygon may go afterwards.
    body.CreateFixture(&definition);
}

} // namespace

void Body::create(std::shared_ptr<Simulation> simulation, const BodyDefinition& definition) {
    // Checked before remove, so a bad definition throws while the old body is still in place.
    checkShapes(definition);
    remove();
    simulation_ = std::move(simulation);
    myName_ = definition.myName;
    // The definition is copied because the call may run after the caller's has gone. The fresh
    // lifetime covers this creation and the changes queued behind it.
    simulation_->whenUnlocked([this, definition, ticket = Ticket(waiting_.emplace())] {
        if (!ticket.valid()) {
            return;
        }
        b2BodyDef body;
        body.type = toBox2d(definition.type);
        body.position = toMetres(object_.position());
        body.angle = toRadians(object_.rotation());
        // Leads from the Box2D body back to this object; remove zeroes it.
        body.userData.pointer = reinterpret_cast<uintptr_t>(this);
        body_ = simulation_->world().CreateBody(&body);
        for (const Fixture& fixture : definition.fixtures) {
            addFixture(*body_, fixture);
        }
    });
}

void Body::remove() {
    waiting_.reset();
    if (b2Body* body = std::exchange(body_, nullptr)) {
        // The Box2D body can outlast this one until the step ends, so its way back is cut now. The
        // queued call captures only the raw body, since the destructor comes through here too.
        body->GetUserData().pointer = 0;
        simulation_->whenUnlocked([body] { body->GetWorld()->DestroyBody(body); });
    }
}

BodyType Body::type() const {
    return exists() && body_->GetType() == b2_dynamicBody ? BodyType::dynamicBody
                                                          : BodyType::staticBody;
}

void Body::setType(BodyType type) {
    whenUnlocked([type](b2Body& body) { body.SetType(toBox2d(type)); });
}

Material Body::material() const {
    const b2Fixture* first = exists() ? body_->GetFixtureList() : nullptr;
    // Box2D lists the newest fixture first.
    while (first != nullptr && first->GetNext() != nullptr) {
        first = first->GetNext();
    }
    return first != nullptr
               ? Material{first->GetRestitution(), first->GetFriction(), first->GetDensity()}
               : Material{};
}

Vec2 Body::linearVelocity() const {
    return exists() ? toPoints(body_->GetLinearVelocity()) : Vec2{};
}

void Body::setLinearVelocity(Vec2 velocity) {
    if (exists()) {
        body_->SetLinearVelocity(toMetres(velocity));
    }
}

void Body::setAngularVelocity(float velocity) {
    if (exists()) {
        body_->SetAngularVelocity(toRadians(velocity));
    }
}

void Body::applyLinearImpulse(Vec2 impulse) {
    // The impulse is already in newton seconds and is not converted, unlike velocities. The last
    // argument wakes a sleeping body.
    if (exists()) {
        body_->ApplyLinearImpulse({impulse.x, impulse.y}, body_->GetPosition(), true);
    }
}

void Body::applyTorque(float torque) {
    // Box2D clears all forces at the end of a step, so one applied in mid-step would be lost.
    whenUnlocked([torque](b2Body& body) { body.ApplyTorque(torque, true); });
}

void Body::setGravityScale(float scale) {
    whenUnlocked([scale](b2Body& body) { body.SetGravityScale(scale); });
}

void Body::setBullet(bool isBullet) {
    whenUnlocked([isBullet](b2Body& body) { body.SetBullet(isBullet); });
}

void Body::pinTo(DisplayObject& hub, std::optional<float> motorTorque) {
    // Held weakly, because the hub may be gone or have lost its body by the time the change runs.
    whenUnlocked([weakHub = hub.weak_from_this(), motorTorque](b2Body& body) {
        const auto holder = weakHub.lock();
        if (!holder || !holder->body().exists()) {
            return;
        }
        b2Body* hubBody = holder->body().body_;
        b2RevoluteJointDef pivot;
        pivot.Initialize(hubBody, &body, hubBody->GetPosition());
        // The motor's speed stays at Box2D's default of 0, so it resists turning with up to the
        // given torque.
        pivot.enableMotor = motorTorque.has_value();
        pivot.maxMotorTorque = motorTorque.value_or(0);
        body.GetWorld()->CreateJoint(&pivot);
    });
}

void Body::unpin() {
    whenUnlocked([](b2Body& body) {
        // Destroying a joint unlinks and frees its edge, so the head of the list is read afresh
        // each time. Joints in which this body is the hub go as well.
        while (const b2JointEdge* edge = body.GetJointList()) {
            body.GetWorld()->DestroyJoint(edge->joint);
        }
    });
}

void Body::whenUnlocked(std::function<void(b2Body&)> change) {
    // Tests waiting_ and not exists(), so changes made while the creation is still queued are
    // kept. They must run after it, in order, since the call dereferences body_.
    if (waiting_) {
        simulation_->whenUnlocked([this, call = std::move(change), ticket = Ticket(*waiting_)] {
            if (ticket.valid()) {
                call(*body_);
            }
        });
    }
}

void Body::followObject() {
    // The place is read now and not when the change runs, so a leadObject in between cannot
    // replace it.
    whenUnlocked([this, position = toMetres(object_.position()),
                  angle = toRadians(object_.rotation())](b2Body& body) {
        simulation_->place(body, position, angle);
    });
}

// Needs an existing body. Writes only origin and rotation, leaving the object's scale alone.
void Body::leadObject() {
    object_.transform_.origin = toPoints(body_->GetPosition());
    object_.transform_.rotation = toDegrees(body_->GetAngle());
}

} // namespace flourfling
