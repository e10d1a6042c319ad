/*
 * Checks what happens within one step of the game's clock and in what order, for timers, tweens,
 * physics and frame listeners. Handlers note their names in a list that is compared with the order
 * expected, and tweens are judged by where they leave their object.
 */
#include "platform/display/shapes.hpp"
#include "platform/physics/physics_world.hpp"
#include "support/matchers.hpp"
#include "support/platform_test.hpp"

namespace flourfling {
namespace {

using TimeTest = PlatformTest;

TEST_F(TimeTest, AStepRunsTimersThenTweensThenPhysicsThenFrameListeners) {
    PhysicsWorld physics(scope, {});
    auto& mover = root->add<Rectangle>({500, 0}, Vec2{10, 10});
    auto& target = root->add<Rectangle>({0, 0}, Vec2{10, 10});
    physics.addBody(mover, {.fixtures = {{boxOf(mover)}}});
    physics.addBody(target, {.type = BodyType::dynamicBody, .fixtures = {{boxOf(target)}}});

    // Attached in reverse, and the contact can come only from the tween of the same step.
    scope.onFrame(noting("frame"));
    physics.onCollision(scope, noting("contact"));
    // Ends within the first step, 5 from the target, where two boxes 10 wide overlap. The timer
    // still reads 500, so it ran before the tween.
    scope.tween(mover, {.time = 1ms, .position = Vec2{5, 0}});
    scope.after(1ms, [&] { events.push_back(fmt::format("timer at x {}", mover.position().x)); });
    platform.step();

    EXPECT_THAT(events, ElementsAre("timer at x 500", "contact", "frame"));
}

TEST_F(TimeTest, TimersFireInOrderOfDueTimeAsOftenAsTheyAreDue) {
    scope.after(15ms, noting("15"));
    // Due at 6, 12 and 18 ms. The first step passes 15 but not 18, so two ticks come among the
    // other timers and the third comes later.
    scope.every(6ms, noting("tick"), 3);
    scope.after(10ms, noting("10"));
    platform.step();
    EXPECT_THAT(takeEvents(), ElementsAre("tick", "10", "tick", "15"));
    player.wait(1s);
    EXPECT_THAT(takeEvents(), ElementsAre("tick"));

    scope.every(2ms, noting("fast"));
    player.wait(1s);
    EXPECT_EQ(events.size(), 500U);
}

TEST_F(TimeTest, AHandlerMayEndItselfAndWhatIsStillToRunInTheSameStep) {
    auto doomed = std::make_unique<Scope>(platform.stage().clock);
    Subscription self;
    self = scope.every(1ms, [&] {
        self.cancel();
        events.emplace_back("once");
    });
    // Destroys the scope that owns the running timer, so neither its later timer nor its listener
    // may run.
    doomed->after(2ms, [&] { doomed.reset(); });
    doomed->after(3ms, noting("timer of a dead owner"));
    doomed->onFrame(noting("listener of a dead owner"));
    scope.onFrame([&] { scope.cancelAll(); });
    scope.onFrame(noting("cancelled listener"));
    player.wait(100ms);

    EXPECT_THAT(events, ElementsAre("once"));
}

TEST_F(TimeTest, ATweenIsLinearStartsAfterItsDelayAndEndsExactlyOnItsTarget) {
    auto& box = root->add<Rectangle>({}, Vec2{1, 1});
    const Vec2 target{1400.1F, -0.7F};
    scope.tween(box, {.delay = 100ms, .time = 1010ms, .position = target, .alpha = 0.3F});
    // Moved after the tween was asked for but before its delay is over: the tween must start from
    // here, at 400.1.
    box.setPosition({400.1F, -0.7F});

    player.wait(100ms + 500ms);
    // 500 of 1010 ms cover about 495 of the 1000 units, so x is near 895.
    EXPECT_THAT(box.position(), IsNear(Vec2{400.1F + 1000 * 500 / 1010.F, -0.7F}, 0.01));
    player.wait(520ms);
    EXPECT_EQ(box.position(), target);
    EXPECT_EQ(box.alpha(), 0.3F);
}

TEST_F(TimeTest, ATweenEndsWithItsOwnerOrItsObject) {
    auto& kept = root->add<Rectangle>({}, Vec2{1, 1});
    auto& removed = root->add<Rectangle>({}, Vec2{1, 1});
    Scope owner(platform.stage().clock);
    owner.tween(kept, {.time = 1s, .alpha = 0});
    scope.tween(removed, {.time = 1s, .alpha = 0});

    player.wait(500ms);
    owner.cancelAll();
    // The scope of this tween lives on, so the tween must end with the object and not touch it
    // again.
    removed.remove();
    player.wait(1s);
    EXPECT_FLOAT_EQ(kept.alpha(), 0.5F);
}

} // namespace
} // namespace flourfling
