#pragma once

#include "campaign/level_definition.hpp"
#include "services/leaderboards.hpp"
#include "services/save_data.hpp"

namespace flourfling {

struct RunResult {
    bool isWon = false;
    int shots = 0;
    int shotsLeft = 0;
    int hits = 0;

    /// After a win, every shot left over counts as a good one. Not rounded.
    [[nodiscard]] double scorePercent() const;
    [[nodiscard]] int score() const;
    [[nodiscard]] int stars() const;
};

/// Saves what the end screens show, raises the records that the run has beaten, and after a win
/// unlocks the next level. A lost run can raise the best score too.
void saveResults(const RunResult& result, const LevelDefinition& level, SaveData& save,
                 Leaderboards& leaderboards);

} // namespace flourfling
