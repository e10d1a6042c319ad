/*
 * Checks the life of one shot: what counts as a landing, when the item may be swapped for another
 * kind, and what a retry does. The tests tap the slots and the retry button at fixed places on the
 * screen, then read the item's kind, its body and the texts on the card. Several of them depend on
 * time, since a swap or a retry blocks the next swap for a while.
 */
#include "level/item_catalogue.hpp"
#include "support/game_test.hpp"

namespace flourfling {
namespace {

constexpr Vec2 secondSlot{240, 145};
constexpr Vec2 retryButton{930, 130};

class ShotTest : public GameTest {
protected:
    // Works because the item's frame number is also the value of its ItemKind.
    [[nodiscard]] ItemKind kind() const { return static_cast<ItemKind>(item().frame()); }
};

TEST_F(ShotTest, ABowlContactRightAfterAnotherStillCountsOnce) {
    playLevel(1);
    const Lifetime watching;
    std::vector<std::string> touched;
    std::vector<GameTime> times;
    item().body().onCollision(watching, [&](const DisplayObject& other) {
        touched.push_back(other.body().myName());
        times.push_back(platform().stage().clock.now());
    });
    // This throw meets the bowl's left side and then its inner limit. The two assertions below
    // make sure of that, since the count proves nothing unless both contacts came less than 100 ms
    // apart.
    throwFrom({960, -300}, {500, 100});
    ASSERT_TRUE(awaitNextItem(*game));

    ASSERT_THAT(touched, ElementsAre("bowlLeft", "bowlLimit"));
    ASSERT_LT(times[1] - times[0], 100ms);
    // A fresh level shows frame 1, so frame 2 means one landing and not two.
    EXPECT_EQ(sprite("fill").frame(), 2);
    EXPECT_THAT(texts(), Contains("x2").Times(3));
}

TEST_F(ShotTest, ASwapChangesTheKindAndTheCardUntilTheSlotIsDone) {
    playLevel(2);
    game->tap(secondSlot);
    EXPECT_EQ(kind(), ItemKind::cream);
    EXPECT_EQ(item().body().myName(), "itemCream");
    EXPECT_THAT(texts(), IsSupersetOf({"Cream", "300g"}));
    // Another slot, tapped straight after the swap, so the refusal comes from the pause between
    // swaps.
    game->tap({330, 145});
    EXPECT_EQ(kind(), ItemKind::cream) << "within 300 ms of the last swap";

    land();
    EXPECT_EQ(kind(), ItemKind::bakingpowder);
    EXPECT_EQ(object("nextItem2").alpha(), 0.6F);
    game->tap(secondSlot);
    EXPECT_EQ(kind(), ItemKind::bakingpowder);
}

TEST_F(ShotTest, ASwapIsRefusedInFlightEvenAfterOtherBodiesHaveTouched) {
    playLevel(15);
    shoot(*game, {0, 250});
    // The jar falls and touches other bodies while the item is still in the air. Those contacts
    // must not pass for the end of the shot, which would let the tap swap the item.
    object("obstacle_honey1").setPosition({3000, 150});
    game->wait(300ms);
    game->tap(secondSlot);

    EXPECT_EQ(kind(), ItemKind::egg);
    EXPECT_EQ(item().body().type(), BodyType::dynamicBody);
}

TEST_F(ShotTest, ALoadReplacesTheBodyThatASwapLeftOnTheHiddenItem) {
    playLevel(1);
    shoot(*game, {-10, 0});
    game->waitUntil([&] { return !item().isVisible(); }, 5s);
    game->wait(100ms);
    // The missed item is hidden but not yet replaced, and in that gap a swap still works. It gives
    // the item an egg's body, which the next load must not leave in place.
    game->tap(secondSlot);
    ASSERT_EQ(kind(), ItemKind::egg);

    awaitNextItem(*game);
    EXPECT_EQ(item().body().myName(), "itemBakingpowder");
    EXPECT_EQ(item().body().material().density, 5.5F);
}

TEST_F(ShotTest, RetryGivesUpARestingItemAsOneMissAndThenCoolsDown) {
    playLevel(14);
    game->tap(retryButton);
    EXPECT_EQ(findObject(platform(), "splash"), nullptr) << "nothing to retry yet";

    throwFrom(object("shelfBowl").position() - Vec2{0, 130});
    // An item lying on the shelf does not end its own shot, so without the retry the level would
    // stay here.
    ASSERT_FALSE(awaitNextItem(*game, 5s));
    game->tap(retryButton);
    ASSERT_TRUE(awaitNextItem(*game, 2s));
    EXPECT_THAT(texts(), Contains("x2").Times(3));

    // Too soon after the retry, so the kind stays; the same tap 1.5 s later swaps it.
    game->tap(secondSlot);
    EXPECT_EQ(kind(), ItemKind::bakingpowder);
    game->wait(1500ms);
    game->tap(secondSlot);
    EXPECT_EQ(kind(), ItemKind::butter);
}

} // namespace
} // namespace flourfling
