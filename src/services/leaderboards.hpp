#pragma once

#include "platform/phone/game_services_client.hpp"
#include "services/save_data.hpp"
#include "services/settings.hpp"

namespace flourfling {

/// The game plays the same whether or not the game services answer.
class Leaderboards {
public:
    Leaderboards(GameServicesClient& client, std::vector<LeaderboardInfo> boards,
                 const SaveData& save)
        : client_(client), boards_(std::move(boards)), save_(save) {}

    void signInGameServices();

    /// Does nothing while the player is not signed in.
    void submitHighScore(Leaderboard board, int value);

    /// The best cake counts that are above 0.
    void submitTrialRecords();

    /// Submits every record and shows the boards; or, if the player is not signed in, tries that.
    void showTopScores();

private:
    GameServicesClient& client_;
    std::vector<LeaderboardInfo> boards_;
    const SaveData& save_;
};

} // namespace flourfling
