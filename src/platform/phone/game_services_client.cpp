#include "platform/phone/game_services_client.hpp"

#include "platform/core/log.hpp"
#include "platform/core/printable.hpp"
#include "platform/display/text.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace flourfling {
namespace {

constexpr GameTime answerTime = 100ms;

/// The bests kept for boards that the settings no longer name, as after a player has given a
/// board another ID and may yet give it back. Far more than a player renames, and few and short
/// enough that a file of them, rewritten, stays well within what the store reads back.
constexpr int unnamedBoardsKept = 64;
constexpr std::size_t longestUnnamedBoard = 256;

class LeaderboardsScreen : public SystemScreen {
public:
    LeaderboardsScreen(Stage& stage, const PhoneTheme& theme)
        : SystemScreen(stage, "leaderboards"), theme_(theme) {
        view().add<Image>(Screen::centre, theme.leaderboardsBackground);
        view().add<Button>({640, 650}, theme.backButton, [this] { close(); }).setScale(0.8F);
    }

    void addRow(std::string_view title, std::optional<int> best) {
        const TextStyle titleStyle{.font = theme_.bodyFont, .size = 36, .color = theme_.ink};
        const TextStyle scoreStyle{.font = theme_.headingFont, .size = 46, .color = theme_.ink};
        const std::string score = best ? std::to_string(*best) : "-";
        view().add<Text>({400, rowY_}, title, titleStyle).setAnchor({0, 0.5F});
        view().add<Text>({960, rowY_}, score, scoreStyle).setAnchor({1, 0.5F});
        rowY_ += rowPitch;
    }

private:
    static constexpr float rowPitch = 100;

    const PhoneTheme& theme_;
    float rowY_ = 230;
};

} // namespace

LocalGameServicesClient::LocalGameServicesClient(Stage& stage, SystemScreens& screens,
                                                 const PhoneTheme& theme,
                                                 std::vector<LeaderboardInfo> boards,
                                                 Preferences& scores)
    : stage_(stage), screens_(screens), theme_(theme), boards_(std::move(boards)), scores_(scores),
      scope_(stage.clock) {
    for (const LeaderboardInfo& board : boards_) {
        if (scores_.get(board.id) != nullptr && !bestOn(board)) {
            logLine(R"(Ignoring the best kept for "{}": not a score that it can have)",
                    printable(board.id));
        }
    }
    // What is written back is then no larger than the boards and a few kept bests, whatever the
    // file held.
    int unnamed = 0;
    scores_.tidy(
        [this, &unnamed](std::string_view id,
                         const Preferences::Value& stored) -> std::optional<Preferences::Value> {
            const auto board = std::ranges::find(boards_, id, &LeaderboardInfo::id);
            if (board != boards_.end()) {
                const std::optional<int> best = bestOn(*board);
                return best ? std::optional<Preferences::Value>(static_cast<double>(*best))
                            : std::nullopt;
            }
            // Kept as it was read, since no board's range can tell what it should be.
            const bool isKept = std::holds_alternative<double>(stored) &&
                                id.size() <= longestUnnamedBoard && unnamed < unnamedBoardsKept;
            unnamed += isKept ? 1 : 0;
            return isKept ? std::optional(stored) : std::nullopt;
        });
}

void LocalGameServicesClient::init(std::string_view /*provider*/, Action done) {
    scope_.after(answerTime, std::move(done));
}

void LocalGameServicesClient::login(Action done) {
    scope_.after(answerTime, [this, answer = std::move(done)] {
        isConnected_ = true;
        answer();
    });
}

void LocalGameServicesClient::submitHighScore(std::string_view leaderboardId, int score) {
    const auto board = std::ranges::find(boards_, leaderboardId, &LeaderboardInfo::id);
    if (board == boards_.end()) {
        logLine("There is no leaderboard \"{}\"", printable(leaderboardId));
        return;
    }
    const std::optional<int> best = bestOn(*board);
    if (!best || score > *best) {
        scores_.save(leaderboardId, static_cast<double>(score));
    }
}

void LocalGameServicesClient::showLeaderboards() {
    auto screen = std::make_unique<LeaderboardsScreen>(stage_, theme_);
    for (const LeaderboardInfo& board : boards_) {
        screen->addRow(board.title, bestOn(board));
    }
    screens_.open(std::move(screen));
}

std::optional<int> LocalGameServicesClient::bestOn(const LeaderboardInfo& board) const {
    const double* best = std::get_if<double>(scores_.get(board.id));
    if (best == nullptr || *best != std::trunc(*best) || *best < 0 || *best > board.maxScore) {
        return std::nullopt;
    }
    return static_cast<int>(*best);
}

} // namespace flourfling
