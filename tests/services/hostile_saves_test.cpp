#include "support/files.hpp"
#include "support/game_test.hpp"

#include <sys/stat.h>

#include <functional>

namespace flourfling {
namespace {

namespace fs = std::filesystem;

using HostileSavesTest = GameTest;

TEST_F(HostileSavesTest, EachLeavesLevel1PlayableAndTheNextSaveSmall) {
    const fs::path save = dataFolder.path() / "save.json";
    const fs::path boards = dataFolder.path() / "leaderboards.json";
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"a pipe", [&] { ASSERT_EQ(mkfifo(save.c_str(), 0666), 0); }},
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", boards); }},
        {"64 MiB", [&] { writeFile(save, fmt::format(R"({{"x": "{:>67108864}"}})", "")); }},
        {"level 1 locked", [&] { writeFile(save, R"({"levelD": {"level01": 0}})"); }},
        {"what games killed while saving left",
         [&] {
             writeFile(save, "{}");
             writeFile(dataFolder.path() / "save.json.4242-7.tmp", "{\"ah\"");
             writeFile(dataFolder.path() / "save.json.bak.4242-8.tmp", "{}");
             writeFile(dataFolder.path() / "leaderboards.json.tmp", "");
         }},
        {"boards out of range",
         [&] {
             writeFile(boards, R"({"stars": 1e308, "cakes-easy": -3, "cakes-normal": 2.5,
                                   "cakes-hard": 1e20})");
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        game.reset();
        for (const auto& entry : fs::directory_iterator(dataFolder.path())) {
            fs::remove(entry);
        }
        make();
        relaunch();
        startLevel(*game, 1);
        EXPECT_TRUE(awaitNextItem(*game, 0s));
        EXPECT_EQ(overlay(), "");
        EXPECT_LT(fs::file_size(save), 4096U);
        for (const auto& entry : fs::directory_iterator(dataFolder.path())) {
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
        }
    }
}

TEST_F(HostileSavesTest, ABoardsBestOutOfRangeIsShownAsNoneAndARealRecordReplacesIt) {
    writeFile(dataFolder.path() / "leaderboards.json",
              R"({"stars": 1e308, "cakes-easy": -3, "cakes-normal": 2.5, "cakes-hard": 1e20})");
    relaunch();
    reachMenu(*game);
    save().set(key::maxCakesHard, 2);
    EXPECT_THAT(topScores(), ElementsAre("0", "-", "-", "2"));
}

} // namespace
} // namespace flourfling
