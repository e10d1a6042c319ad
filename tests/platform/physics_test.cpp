/*
 * Drops, pins, pushes and removes bodies in a small physics world and checks where their display
 * objects end up. The fixture gives each test a world, a static shelf and helpers that add boxes;
 * player.wait then lets time pass. Fifty points make a metre and y grows downwards, so a fall
 * raises y.
 */
#include "platform/display/shapes.hpp"
#include "platform/physics/physics_world.hpp"
#include "support/matchers.hpp"
#include "support/platform_test.hpp"

namespace flourfling {
namespace {

class PhysicsTest : public PlatformTest {
protected:
    /// One metre square and one kilogram, unless `size` says otherwise.
    Rectangle& addBox(Vec2 position, BodyType type, Vec2 size = {50, 50}) {
        auto& box = root->add<Rectangle>(position, size);
        physics.addBody(box, {.type = type, .fixtures = {{boxOf(box), {.bounce = 0}}}});
        return box;
    }

    Rectangle& sleeperOnShelf() {
        // Its lower edge is at 50 + 25 = 75, the shelf's top, so it lies still from the start and
        // has three seconds to fall asleep.
        Rectangle& box = addBox({0, 50}, BodyType::dynamicBody);
        player.wait(3s);
        return box;
    }

    PhysicsWorld physics{scope, {0, 9.8F}};
    // Must stay below physics, which addBox uses, as members are initialised in the order of their
    // declaration. The shelf's top is at 100 - 25 = 75, and it reaches from x = -100 to 100.
    Rectangle& shelf = addBox({0, 100}, BodyType::staticBody, {200, 50});
};

TEST_F(PhysicsTest, UnitsArePointsAndNewtonSecondsWhateverTheGroupDoes) {
    Rectangle& box = addBox({1000, 0}, BodyType::dynamicBody);
    root->setPosition({-300, 650});
    root->setScale(0.5F);
    box.body().applyLinearImpulse({2, 0});
    player.wait(1s);

    // Two newton seconds on one kilogram give 2 metres, or 100 points, a second. The fall is 249
    // points and not 245, as sixty steps that change the speed before the position give 490 * 61 /
    // 120.
    EXPECT_THAT(box.body().linearVelocity(), IsNear(Vec2{100, 490}, 0.01));
    EXPECT_THAT(box.position(), IsNear(Vec2{1100, 249}, 0.1));
}

TEST_F(PhysicsTest, ATorqueActsForOneStepOnABodyThatPassesThroughItsHub) {
    Rectangle& wheel = addBox(shelf.position(), BodyType::dynamicBody);
    wheel.body().pinTo(shelf, std::nullopt);
    physics.onCollision(scope, noting("contact"));
    // Its moment of inertia is 1/6, so this makes one radian a second.
    wheel.body().applyTorque(10);
    player.wait(2s);

    EXPECT_NEAR(wheel.rotation(), toDegrees(2), 0.1);
    EXPECT_THAT(wheel.position(), IsNear(shelf.position(), 0.1));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(PhysicsTest, AVelocitySetAsAContactBeginsTakesEffect) {
    Rectangle& box = addBox({0, -200}, BodyType::dynamicBody);
    float fallSpeed = 0;
    box.body().onCollision(scope, [&](DisplayObject&) {
        // A free fall of 250 points, or 5 metres, ends at about 9.9 metres, or 495 points, a
        // second.
        fallSpeed = box.body().linearVelocity().y;
        box.body().setLinearVelocity({});
        box.body().applyLinearImpulse({0, -6});
    });
    ASSERT_TRUE(player.waitUntil([&] { return fallSpeed != 0; }, 2s));

    EXPECT_GT(fallSpeed, 450) << "read before the contact was solved";
    // Six newton seconds upwards make -300; one step of gravity adds about 8, which the margin
    // allows.
    EXPECT_NEAR(box.body().linearVelocity().y, -300, 10);
}

TEST_F(PhysicsTest, AHandlerMayMoveAddAndRemoveBodies) {
    Rectangle& moved = addBox({-60, 0}, BodyType::dynamicBody);
    Rectangle& removed = addBox({60, 0}, BodyType::dynamicBody);
    const Rectangle* added = nullptr;
    moved.body().onCollision(scope, [&](DisplayObject&) {
        moved.setPosition({900, 0});
        // Static, so that it stays exactly where it was put for the rest of the second.
        moved.body().setType(BodyType::staticBody);
        added = &addBox({2000, 0}, BodyType::dynamicBody);
        addBox({3000, 0}, BodyType::dynamicBody).remove();
    });
    removed.body().onCollision(scope, [&](DisplayObject&) { removed.remove(); });
    player.wait(1s);

    EXPECT_EQ(moved.position(), (Vec2{900, 0}));
    ASSERT_NE(added, nullptr);
    EXPECT_GT(added->position().y, 0);
    // The shelf, the moved box and the added one are left.
    EXPECT_EQ(root->children().size(), 3U);
}

TEST_F(PhysicsTest, ASleeperThatIsMovedFalls) {
    Rectangle& box = sleeperOnShelf();
    box.setPosition({500, 50});
    player.wait(1s);
    EXPECT_GT(box.position().y, 200);
}

TEST_F(PhysicsTest, ASleeperFallsWhenItsShelfLeaves) {
    const Rectangle& box = sleeperOnShelf();
    shelf.setPosition({500, 100});
    player.wait(1s);
    EXPECT_GT(box.position().y, 200);
}

TEST_F(PhysicsTest, ASleeperIsPushedByASlidingBody) {
    const Rectangle& box = sleeperOnShelf();
    // The slider's right edge ends at x = 25, so the box, 25 to either side of its centre, must be
    // pushed to about 50.
    scope.tween(addBox({-200, 45}, BodyType::staticBody), {.time = 2s, .position = Vec2{0, 45}});
    player.wait(2s);
    EXPECT_GT(box.position().x, 40);
}

TEST_F(PhysicsTest, CallsWithoutABodyDoNothingAndBadOutlinesAreErrors) {
    Body& body = shelf.body();
    body.remove();
    body.setType(BodyType::dynamicBody);
    body.applyLinearImpulse({5, 5});
    body.applyTorque(5);
    body.pinTo(shelf, 1);
    player.wait(100ms);
    EXPECT_EQ(shelf.position(), (Vec2{0, 100}));

    Polygon nineSided;
    for (int corner = 0; corner < 9; ++corner) {
        nineSided.push_back(rotated({50, 0}, 40.F * static_cast<float>(corner)));
    }
    // The second outline has its corners on one line and encloses nothing.
    for (const Polygon& shape : {nineSided, Polygon{{0, 0}, {10, 10}, {20, 20}}}) {
        EXPECT_THAT([&] { physics.addBody(shelf, {.myName = "odd", .fixtures = {{shape}}}); },
                    throwsErrorWith("odd"));
    }
}

} // namespace
} // namespace flourfling
