#pragma once

#include "level/item_card.hpp"

#include <optional>
#include <string_view>

namespace flourfling {

/// A place on the shelf, from 0.
using Slot = std::size_t;

enum class ShotOutcome { miss, hit };

/// What the level scene needs of a mode's heads-up display.
struct Hud {
    ItemCard itemCard;
    float retryButtonX;
    /// Called as each item after the first is loaded; empty in a mode that shows no counts.
    Action showShelfCounts;
};

/// How the retry button gets rid of an item: it is dropped at the far left, where it soon meets
/// a world limit and ends as any miss does.
struct RetryDrop {
    float heightAboveFloor;
    /// For how long further retries and shelf swaps are refused.
    GameTime cooldown;
    /// Stops the item, stands it upright and makes it a bullet.
    bool resetsMotion = false;
};

/// The steps in which the campaign and the time trial differ. One instance serves one run.
class LevelRules {
public:
    virtual ~LevelRules() = default;

    /// Adds the mode's own objects to the world and to the scene's view.
    virtual Hud buildHud() = 0;
    virtual void enterMode() = 0;

    /// The slot to load from, or none to load nothing.
    [[nodiscard]] virtual std::optional<Slot> pickNextKind() const = 0;
    [[nodiscard]] virtual bool canPickSlot(Slot slot) const = 0;

    [[nodiscard]] virtual GameTime reloadDelay(ShotOutcome outcome) const = 0;
    virtual void onShotResolved(ShotOutcome outcome, ItemKind kind) = 0;
    [[nodiscard]] virtual RetryDrop retryDrop() const = 0;

    /// Whether a drag to the left that began at `startX` moves the view.
    [[nodiscard]] virtual bool panZone(float startX, float drag) const = 0;

    /// Every frame until the run has ended. To end it, saves the results and calls
    /// LevelScene::endRun.
    virtual void endTest() = 0;

    [[nodiscard]] virtual std::string_view quitTarget() const = 0;
};

} // namespace flourfling
