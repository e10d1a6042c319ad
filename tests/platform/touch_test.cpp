/*
 * Sends touches through a router to a tree of square pads and compares which pads heard what, and
 * in which order. Each pad adds its name and the phase to events, then gives the fixed answer that
 * decides whether the touch goes on to what lies beneath. The fixture hands the root to the router
 * before a test begins. Deliveries build on one another, as the router remembers who captured a
 * touch until it ends or is cancelled.
 */
#include "platform/display/button.hpp"
#include "platform/display/shapes.hpp"
#include "support/platform_test.hpp"

namespace flourfling {
namespace {

using enum TouchPhase;

class TouchTest : public PlatformTest {
protected:
    TouchTest() { router.setRoot(root.get()); }

    /// 100 points square; notes all that it hears.
    Rectangle& addPad(Group& parent, const std::string& name, TouchResult answer, Vec2 at = {}) {
        auto& pad = parent.add<Rectangle>(at, Vec2{100, 100});
        // Name and answer are copied into the handler, which runs after both parameters are gone.
        // The phase serves as an index, so the words must stand in the order of TouchPhase.
        pad.onTouch(scope, [this, name, answer](const Touch& touch) {
            constexpr std::array phases{"began", "moved", "ended", "cancelled"};
            events.push_back(name + ' ' + phases.at(static_cast<std::size_t>(touch.phase)));
            return answer;
        });
        return pad;
    }

    TouchRouter router;
};

TEST_F(TouchTest, GoesFromTheTopDownPastHiddenObjectsUntilItIsConsumed) {
    addPad(*root, "bottom", TouchResult::pass);
    Rectangle& raised = addPad(*root, "raised", TouchResult::pass);
    addPad(*root, "consumer", TouchResult::consume);
    addPad(*root, "hidden", TouchResult::consume).setVisible(false);
    addPad(*root, "faint", TouchResult::pass).setAlpha(0.01F);
    addPad(*root, "elsewhere", TouchResult::consume, {200, 0});
    raised.toFront();

    // From the front: raised, elsewhere, faint, hidden, consumer, bottom. The point misses
    // elsewhere, hidden is invisible, and an alpha of 0.01 still hears. Consumer stops the touch
    // before bottom.
    router.deliver(began, {10, 10});
    EXPECT_THAT(events, ElementsAre("raised began", "faint began", "consumer began"));
}

TEST_F(TouchTest, HitTestingFollowsGroupsAnchorsAndScales) {
    auto& world = root->add<Group>({100, 650});
    world.setScale(0.5F);
    // The pad's lower left corner lands at x = 100 + 400 * 0.5 = 300 and y = 650 - 200 * 0.5 =
    // 550. Its side is 50, so it covers 300 to 350 and 500 to 550, and each outside point misses
    // one edge by 1.
    addPad(world, "pad", TouchResult::pass, {400, -200}).setAnchor({0, 1});

    for (const Vec2 outside : {Vec2{299, 525}, Vec2{351, 525}, Vec2{325, 499}, Vec2{325, 551}}) {
        router.deliver(began, outside);
    }
    EXPECT_THAT(events, IsEmpty());
    router.deliver(began, {349, 501});
    EXPECT_THAT(events, ElementsAre("pad began"));
}

TEST_F(TouchTest, AnObjectWithTheFocusHearsTheRestAloneOrThatItWasCutShort) {
    addPad(*root, "grabber", TouchResult::capture);
    addPad(*root, "plain", TouchResult::pass, {200, 0});

    router.deliver(began, {200, 0});
    router.deliver(moved, {0, 0});
    router.deliver(moved, {200, 0});
    router.deliver(ended, {-5000, 0});
    // This move is on the grabber but follows the end of the touch, so nobody hears it.
    router.deliver(moved, {0, 0});
    EXPECT_THAT(takeEvents(),
                ElementsAre("plain began", "grabber moved", "grabber moved", "grabber ended"));

    router.deliver(began, {0, 0});
    // Losing the root cancels the captured touch, and the later end has no touch left to belong
    // to.
    router.setRoot(nullptr);
    router.setRoot(root.get());
    router.deliver(ended, {0, 0});
    EXPECT_THAT(events, ElementsAre("grabber began", "grabber cancelled"));
}

TEST_F(TouchTest, AHandlerMayRemoveItsOwnObjectAndThoseBeneath) {
    addPad(*root, "bottom", TouchResult::pass);
    auto& group = root->add<Group>({});
    addPad(group, "beneath", TouchResult::pass);
    // A second handler on the same pad takes its whole group out during the delivery. The router
    // must skip beneath, which was next, and still reach bottom.
    addPad(group, "top", TouchResult::pass).onTouch(scope, began, [&] { group.remove(); });

    router.deliver(began, {});
    router.deliver(ended, {});
    EXPECT_THAT(events, ElementsAre("top began", "bottom began", "bottom ended"));
}

TEST_F(TouchTest, AButtonLooksPressedWhileHeldAndActsOnlyWhenLetGoOnIt) {
    const auto& button = root->add<Button>({}, backButtonLook, noting("acted"));
    const auto looksPressed = [&] { return button.picture()->path == backButtonLook.pressedImage; };

    router.deliver(began, {});
    EXPECT_TRUE(looksPressed());
    router.deliver(moved, {500, 0});
    EXPECT_FALSE(looksPressed());
    router.deliver(ended, {500, 0});
    // Beginning elsewhere and letting go on the button does not count either: both ends of the
    // touch must be on it.
    router.deliver(began, {500, 0});
    router.deliver(ended, {});
    EXPECT_THAT(events, IsEmpty());

    router.deliver(began, {});
    router.deliver(ended, {});
    EXPECT_THAT(events, ElementsAre("acted"));
    EXPECT_FALSE(looksPressed());
}

} // namespace
} // namespace flourfling
