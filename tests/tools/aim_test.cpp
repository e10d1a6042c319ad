/*
 * Checks that the aims found in a tree of display objects are points where a real touch reaches
 * the object aimed at. Each round asks for the aims, compares their names with what should be
 * reachable, and sends a touch to each point through a router of its own. One test builds a small
 * tree with awkward transforms, the other uses a zoomed kitchen in play.
 */
#include "harness/aim.hpp"
#include "platform/display/shapes.hpp"
#include "platform/input/touch_router.hpp"
#include "support/game_test.hpp"
#include "support/platform_test.hpp"

namespace flourfling {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr int rounds = 20;

// Unnamed objects go by their picture, so an unexpected aim still shows up in a failed comparison.
std::string nameOf(const DisplayObject& object) {
    return object.name().empty() ? std::string(pictureOf(object)) : object.name();
}

std::vector<std::string> namesOf(const std::vector<Aim>& aims) {
    std::vector<std::string> names;
    names.reserve(aims.size());
    for (const Aim& aim : aims) {
        names.push_back(nameOf(*aim.object));
    }
    return names;
}

/// The aims at which the touch router, given a touch, does not find the aimed object.
std::vector<std::string> misses(Group& root, const std::vector<Aim>& aims) {
    TouchRouter router;
    router.setRoot(&root);
    std::vector<std::string> missed;
    for (const Aim& aim : aims) {
        // The listener refers to a local of this turn of the loop, so it is registered under a
        // Lifetime that ends with the same turn.
        const Lifetime probe;
        bool isHeard = false;
        aim.object->onTouch(probe, TouchPhase::began, [&isHeard] { isHeard = true; });
        router.deliver(TouchPhase::began, aim.point);
        if (!isHeard) {
            missed.push_back(
                fmt::format("{} at {} {}", nameOf(*aim.object), aim.point.x, aim.point.y));
        }
    }
    return missed;
}

class AimTest : public PlatformTest {};

TEST_F(AimTest, FindsWhatATouchCanReachThroughTurnedAndScaledGroups) {
    auto& turned = root->add<Group>({300, 200});
    turned.setScale({1.5F, 0.8F});
    turned.setRotation(30);
    auto& corner = turned.add<Rectangle>({40, 60}, Vec2{60, 30});
    corner.setName("corner");
    corner.setAnchor({0, 1});
    // An alpha of 0.01 still counts as reachable, while the 0 of the next rectangle does not.
    auto& faint = turned.add<Circle>({-80, 20}, 25.F);
    faint.setName("faint");
    faint.setAlpha(0.01F);
    turned.add<Rectangle>({0, 0}, Vec2{50, 50}).setAlpha(0);
    // Under the scale of 1.5, 5000 becomes 7500, far past a screen of 1280 by 720 whatever the
    // rotation.
    turned.add<Rectangle>({5000, 0}, Vec2{50, 50}).setName("off the screen");
    auto& hidden = turned.add<Group>({0, 0});
    hidden.setVisible(false);
    hidden.add<Rectangle>({0, 0}, Vec2{50, 50}).setName("in a hidden group");

    Random random(1);
    for (int round = 0; round < rounds; ++round) {
        const std::vector<Aim> aims = aimsIn(*root, platform.stage().screen, random);
        ASSERT_THAT(namesOf(aims), UnorderedElementsAre("corner", "faint"));
        ASSERT_THAT(misses(*root, aims), IsEmpty());
    }
}

class KitchenAimTest : public GameTest {};

TEST_F(KitchenAimTest, EveryAimInAZoomedKitchenLandsOnItsObject) {
    playLevel(3);
    // A high shot draws the view to the right and out. In flight the sling is locked and swaps are
    // refused, so the probing touches change nothing; the HUD's buttons, which would act, are left
    // out.
    shoot(*game, {-200, 300});
    auto& kitchen = dynamic_cast<Group&>(object("game"));
    // Without this wait the aims might be taken before the view has zoomed out.
    ASSERT_TRUE(game->waitUntil([&] { return kitchen.scale().x < 0.85F; }, 3s));

    Random random(1);
    for (int round = 0; round < rounds; ++round) {
        const std::vector<Aim> aims = aimsIn(kitchen, platform().stage().screen, random);
        ASSERT_THAT(namesOf(aims), IsSupersetOf({"shelf", "jello"}));
        ASSERT_THAT(namesOf(aims), Not(Contains("bowlBot"))) << "it is hidden";
        ASSERT_THAT(misses(kitchen, aims), IsEmpty());
    }
}

} // namespace
} // namespace flourfling
