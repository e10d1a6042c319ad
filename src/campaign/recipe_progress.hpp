#pragma once

#include "campaign/level_definition.hpp"
#include "level/level_rules.hpp"
#include "level/level_state.hpp"

#include <optional>
#include <vector>

namespace flourfling {

enum class LevelResult { running, won, lost };

/// What has been shot and what has landed in one run of a campaign level.
class RecipeProgress {
public:
    explicit RecipeProgress(const LevelDefinition& level);

    void count(ShotOutcome outcome, ItemKind kind);

    [[nodiscard]] int itemsLeft(Slot slot) const { return slots_.at(slot).itemsLeft; }
    [[nodiscard]] bool isSlotDone(Slot slot) const { return slots_.at(slot).isDone(); }

    /// The first slot that the recipe still wants something from, while there are shots left.
    [[nodiscard]] std::optional<Slot> firstPending() const;

    /// The level's whole budget of shots.
    [[nodiscard]] int shots() const { return shots_; }
    [[nodiscard]] int shotsLeft() const;
    [[nodiscard]] int bowlCount() const;

    /// The frame of the bowl's fill: 1 while it is empty, then one more for each fifth of the
    /// shots.
    [[nodiscard]] int fillFrame() const;

    [[nodiscard]] LevelResult result(HoneyState honeyState) const;

private:
    struct SlotCounts : Stock {
        int itemsInBowl = 0;

        [[nodiscard]] bool isDone() const { return itemsInBowl >= recipeNeeds; }
        [[nodiscard]] bool hasRunOut() const { return itemsLeft == 0 && !isDone(); }
    };

    std::vector<SlotCounts> slots_;
    int shots_ = 0;
    bool needsHoney_;
};

} // namespace flourfling
