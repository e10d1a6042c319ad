/*
 * Turns a finished run into scores and stars and writes them to the save data. The figures of the
 * run are stored on every call, the level's records only when beaten, and the next level is opened
 * only after a win.
 */
#include "campaign/results.hpp"

#include "services/stars.hpp"

#include <cmath>

namespace flourfling {
namespace {

constexpr int bonusPerShotLeft = 2;

/// Saves `value` as the level's entry if it is higher, and the table's new sum under `totalKey`.
bool raiseRecord(SaveData& save, const LevelTableKey& tableKey, const CountKey& totalKey,
                 int levelNumber, int value) {
    LevelTable table = save.get(tableKey);
    // An equal value is no record, so repeating a result neither rewrites the table nor submits
    // the stars again.
    if (value <= table[levelNumber]) {
        return false;
    }
    table[levelNumber] = value;
    save.set(tableKey, table);
    save.set(totalKey, table.total());
    return true;
}

} // namespace

double RunResult::scorePercent() const {
    // A win with 2 hits and 3 of 6 shots left gives (2 + 3) * 100 / 6 = 83.3, and a loss with 2
    // hits gives 33.3. shots must not be 0.
    return (hits + (isWon ? shotsLeft : 0)) * 100.0 / shots;
}

int RunResult::score() const {
    // The same win scores 2 + 2 * 3 = 8, the loss 2.
    return hits + (isWon ? bonusPerShotLeft * shotsLeft : 0);
}

int RunResult::stars() const {
    return isWon ? starsForWin(scorePercent()) : 0;
}

void saveResults(const RunResult& result, const LevelDefinition& level, SaveData& save,
                 Leaderboards& leaderboards) {
    save.set(key::endScorePercent, result.scorePercent());
    save.set(key::endScore, result.score());
    save.set(key::dataForBake,
             {.scorePercentForScreen = static_cast<int>(std::lround(result.scorePercent())),
              .scoreBasicForScreen = result.hits,
              .itemsLeftOnQueue = result.shotsLeft,
              .scoreTotalForScreen = result.score()});

    raiseRecord(save, key::CAs, key::scoreTotalCA, level.levelNumber, result.score());
    if (raiseRecord(save, key::CAstars, key::starsTotalCA, level.levelNumber, result.stars())) {
        leaderboards.submitHighScore(Leaderboard::starsLeaderboard, save.get(key::starsTotalCA));
    }

    if (const auto next = level.unlockLevel(); next && result.isWon) {
        LevelTable levelD = save.get(key::levelD);
        levelD[*next] = 1;
        save.set(key::levelD, levelD);
    }
}

} // namespace flourfling
