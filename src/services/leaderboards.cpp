/*
 * Sends saved records to the game services while the client is connected. Without a connection,
 * asking for the boards only starts the sign-in.
 */
#include "services/leaderboards.hpp"

#include "platform/core/log.hpp"

#include <utility>

namespace flourfling {

void Leaderboards::signInGameServices() {
    // The callbacks capture `this`, so this object must still exist whenever the client runs them.
    client_.init("google", [this] { client_.login([this] { client_.loadLocalPlayer(); }); });
}

void Leaderboards::submitHighScore(Leaderboard board, int value) {
    if (client_.isConnected()) {
        client_.submitHighScore(boards_.at(static_cast<std::size_t>(board)).id, value);
    }
}

void Leaderboards::submitTrialRecords() {
    for (const auto& [record, board] :
         {std::pair{key::maxCakesEasy, Leaderboard::cakesEasyLeaderboard},
          std::pair{key::maxCakesNormal, Leaderboard::cakesNormalLeaderboard},
          std::pair{key::maxCakesHard, Leaderboard::cakesHardLeaderboard}}) {
        // An absent or rejected record reads as 0, so it is not submitted.
        if (const int cakes = save_.get(record); cakes > 0) {
            submitHighScore(board, cakes);
        }
    }
}

void Leaderboards::showTopScores() {
    if (!client_.isConnected()) {
        logLine("connecting to google");
        signInGameServices();
        return;
    }
    submitTrialRecords();
    submitHighScore(Leaderboard::starsLeaderboard, save_.get(key::starsTotalCA));
    client_.showLeaderboards();
}

} // namespace flourfling
