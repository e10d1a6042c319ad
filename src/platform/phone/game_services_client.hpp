#pragma once

#include "platform/phone/phone_theme.hpp"
#include "platform/phone/system_screens.hpp"
#include "platform/storage/preferences.hpp"

#include <string_view>
#include <vector>

namespace flourfling {

/// An online service with a signed-in player and leaderboards. `done` is called in a later step,
/// whatever the outcome.
class GameServicesClient {
public:
    virtual ~GameServicesClient() = default;

    virtual void init(std::string_view provider, Action done) = 0;
    virtual void login(Action done) = 0;
    virtual void loadLocalPlayer() = 0;
    [[nodiscard]] virtual bool isConnected() const = 0;
    virtual void submitHighScore(std::string_view leaderboardId, int score) = 0;
    virtual void showLeaderboards() = 0;
};

/// Stands in for the service: signs a local player in and keeps each board's best in `scores`. A
/// kept best outside its board's range is logged once and counts as none, so a real score
/// replaces it. The bests of boards that are not named, up to a few, are kept as they are, for
/// when they are named again.
class LocalGameServicesClient : public GameServicesClient {
public:
    LocalGameServicesClient(Stage& stage, SystemScreens& screens, const PhoneTheme& theme,
                            std::vector<LeaderboardInfo> boards, Preferences& scores);

    void init(std::string_view provider, Action done) override;
    void login(Action done) override;
    void loadLocalPlayer() override {}
    [[nodiscard]] bool isConnected() const override { return isConnected_; }
    void submitHighScore(std::string_view leaderboardId, int score) override;
    void showLeaderboards() override;

private:
    [[nodiscard]] std::optional<int> bestOn(const LeaderboardInfo& board) const;

    Stage& stage_;
    SystemScreens& screens_;
    const PhoneTheme& theme_;
    std::vector<LeaderboardInfo> boards_;
    Preferences& scores_;
    Scope scope_;
    bool isConnected_ = false;
};

} // namespace flourfling
