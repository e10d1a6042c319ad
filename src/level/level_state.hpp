#pragma once

namespace flourfling {

enum class HoneyState { untouched, fallen, inBowl };

/// What the parts of a level, its obstacles and its rules all need to know of the run.
struct LevelState {
    /// Once set, no item loads and no mover starts another leg.
    bool gameEnded = false;
    HoneyState honeyState = HoneyState::untouched;
};

} // namespace flourfling
