/*
 * Keeps the tally of one run: count() takes an item from its slot and, on a hit, adds one to the
 * bowl, and the queries work out their answers from the slots when asked. Only the total in shots_
 * is fixed at the start, so that the fill and the score are measured against the full budget.
 */
#include "campaign/recipe_progress.hpp"

#include <algorithm>
#include <functional>
#include <numeric>

namespace flourfling {
namespace {

template <typename Range, typename Field>
int sumOf(const Range& range, Field field) {
    return std::transform_reduce(range.begin(), range.end(), 0, std::plus(), std::mem_fn(field));
}

} // namespace

RecipeProgress::RecipeProgress(const LevelDefinition& level)
    : shots_(sumOf(level.stock, &Stock::itemsLeft)), needsHoney_(level.needsHoney) {
    for (const Stock& stock : level.stock) {
        slots_.push_back({stock});
    }
}

void RecipeProgress::count(ShotOutcome outcome, ItemKind kind) {
    // The kind has to be in the level's stock, since the found slot is used unchecked. A miss
    // costs an item just as a hit does.
    SlotCounts& slot = *std::ranges::find(slots_, kind, &SlotCounts::kind);
    --slot.itemsLeft;
    if (outcome == ShotOutcome::hit) {
        ++slot.itemsInBowl;
    }
}

std::optional<Slot> RecipeProgress::firstPending() const {
    const auto pending = std::ranges::find_if_not(slots_, &SlotCounts::isDone);
    if (pending == slots_.end() || shotsLeft() == 0) {
        return std::nullopt;
    }
    return static_cast<Slot>(pending - slots_.begin());
}

int RecipeProgress::shotsLeft() const {
    return sumOf(slots_, &SlotCounts::itemsLeft);
}

int RecipeProgress::bowlCount() const {
    return sumOf(slots_, &SlotCounts::itemsInBowl);
}

int RecipeProgress::fillFrame() const {
    constexpr int fullFrame = 6;
    // With 6 shots, the second hit gives 2 + 10 / 6 = 3; if all 6 were hits, 2 + 5 = 7 would be
    // cut to 6. An empty bowl returns 1 before the division, which also covers a level without
    // stock.
    return bowlCount() == 0 ? 1 : std::min(2 + bowlCount() * 5 / shots_, fullFrame);
}

// Using up the last shot needs no test of its own: it completes the recipe or leaves a slot empty.
LevelResult RecipeProgress::result(HoneyState honeyState) const {
    if (std::ranges::all_of(slots_, &SlotCounts::isDone)) {
        const bool honeyLoseRule = needsHoney_ && honeyState != HoneyState::inBowl;
        return honeyLoseRule ? LevelResult::lost : LevelResult::won;
    }
    return std::ranges::any_of(slots_, &SlotCounts::hasRunOut) ? LevelResult::lost
                                                               : LevelResult::running;
}

} // namespace flourfling
