/*
 * Runs the advert and leaderboard logic against one client that writes down each request, so that
 * a test can compare their order. The client answers at once: init and login call `done` before
 * they return, and whatever follows from that happens within the same call. The save data lives on
 * a store without a file.
 */
#include "services/adverts.hpp"
#include "services/leaderboards.hpp"

#include <gmock/gmock.h>

namespace flourfling {
namespace {

using testing::ElementsAre;

/// Stands for both services, and notes what is asked of them.
struct NotingClient : AdvertClient, GameServicesClient {
    void init(std::string_view provider, std::string_view appID) override {
        calls.push_back(fmt::format("init {} {}", provider, appID));
    }
    void loadInterstitial() override { calls.emplace_back("load"); }
    void showInterstitial() override { calls.emplace_back("show"); }

    void init(std::string_view provider, Action done) override {
        calls.push_back(fmt::format("init {}", provider));
        done();
    }
    // Leaves no note of its own; a login shows in isConnected() and in the calls that follow it.
    void login(Action done) override {
        connected = true;
        done();
    }
    void loadLocalPlayer() override { calls.emplace_back("player"); }
    [[nodiscard]] bool isConnected() const override { return connected; }
    void submitHighScore(std::string_view id, int score) override {
        calls.push_back(fmt::format("{} {}", id, score));
    }
    void showLeaderboards() override { calls.emplace_back("boards"); }

    bool connected = false;
    std::vector<std::string> calls;
};

class OnlineTest : public testing::Test {
protected:
    NotingClient client;
    // Declared before save, which is built on it.
    Preferences store{std::nullopt};
    SaveData save{store};
};

TEST_F(OnlineTest, EveryThirdEntryShowsAnAdvertThatIsLoadedJustBefore) {
    Adverts adverts(client, "id", save);
    for (int entry = 1; entry <= 6; ++entry) {
        client.calls.push_back(std::to_string(entry));
        adverts.countLevelEntry();
        adverts.preloadInterstitial();
    }
    // The load follows the second entry, so the advert is there when the third one shows it. The
    // count then starts over, which is why ah ends at 0 after six entries.
    EXPECT_THAT(client.calls, ElementsAre("1", "2", "load", "3", "init admob id", "show", "4", "5",
                                          "load", "6", "init admob id", "show"));
    EXPECT_EQ(save.get(key::ah), 0);
}

TEST_F(OnlineTest, TopScoresSignsInFirstAndThenSubmitsTheRecordsAndShowsTheBoards) {
    Leaderboards boards(client, {{"stars"}, {"easy"}, {"normal"}, {"hard"}}, save);
    save.set(key::maxCakesEasy, 3);
    save.set(key::maxCakesHard, 5);

    // Nobody is signed in yet, so this must send nothing.
    boards.submitTrialRecords();
    boards.showTopScores();
    // Empties the notes as well, so that the next check sees just the second request.
    EXPECT_THAT(std::exchange(client.calls, {}), ElementsAre("init google", "player"));
    boards.showTopScores();
    // Normal has no record and is left out, while the stars are sent even at 0.
    EXPECT_THAT(client.calls, ElementsAre("easy 3", "hard 5", "stars 0", "boards"));
}

} // namespace
} // namespace flourfling
