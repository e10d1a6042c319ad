#include "harness/child_process.hpp"
#include "harness/temp_folder.hpp"
#include "platform/core/random.hpp"
#include "platform/core/resources.hpp"
#include "platform/storage/preferences.hpp"
#include "support/files.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <thread>

namespace flourfling {
namespace {

class PreferencesTest : public testing::Test {
protected:
    void saveLevel(double level) const {
        Preferences store(file);
        store.save("level", level);
        store.flush();
    }

    /// As a new start would find it; -1 for none.
    [[nodiscard]] double savedLevel() const {
        const Preferences store(file);
        const auto* level = std::get_if<double>(store.get("level"));
        return level != nullptr ? *level : -1;
    }

    TempFolder folder;
    std::filesystem::path file = folder.path() / "not yet made/save.json";
};

TEST_F(PreferencesTest, NumbersTextsAndTablesComeBackExactly) {
    const Preferences::Values values{
        {"percent", 200.0 / 3}, {"text", "Español"}, {"table", Preferences::Table{{"level01", 3}}}};
    Preferences store(file);
    for (const auto& [key, value] : values) {
        store.save(key, value);
    }
    store.flush();

    const Preferences reopened(file);
    for (const auto& [key, value] : values) {
        EXPECT_THAT(reopened.get(key), testing::Pointee(value)) << key;
    }
    EXPECT_EQ(reopened.get("never saved"), nullptr);
}

TEST_F(PreferencesTest, EachUnreadableFileIsSetAsideAndTheLastGoodCopyUsed) {
    writeFile(file, "[1, 2]");
    EXPECT_EQ(savedLevel(), -1);

    saveLevel(1);
    saveLevel(2);
    writeFile(file, R"({"level": 3)");
    EXPECT_EQ(savedLevel(), 1);

    saveLevel(4);
    EXPECT_EQ(savedLevel(), 4);
    EXPECT_EQ(readFile(file.string() + ".unreadable-1"), "[1, 2]");
    EXPECT_EQ(readFile(file.string() + ".unreadable-2"), R"({"level": 3)");
}

TEST_F(PreferencesTest, AFullDiskLeavesTheOldFileWholeAndTheValuesInUse) {
    saveLevel(1);
    const ChildProcess onAFullDisk([this] {
        static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
        const rlimit tiny{4, 4};
        setrlimit(RLIMIT_FSIZE, &tiny);
        Preferences store(file);
        store.save("level", 2.0);
        store.flush();
        return *store.get("level") == Preferences::Value(2.0);
    });

    EXPECT_TRUE(onAFullDisk.succeeded());
    EXPECT_EQ(savedLevel(), 1);
}

TEST_F(PreferencesTest, KilledWhileSavingItAlwaysHasTheOldOrTheNewValuesWhole) {
    const auto saveForEver = [this]() -> bool {
        Preferences store(file);
        for (double level = savedLevel() + 1;; ++level) {
            store.save("level", level);
            store.save("copy", level);
            store.flush();
        }
    };
    Random random(1);
    double reached = -1;
    for (int kill = 0; kill < 500; ++kill) {
        const ChildProcess saver(saveForEver);
        while (savedLevel() == reached) {
            std::this_thread::yield();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.index(5000)));
        saver.kill();

        const double level = savedLevel();
        ASSERT_GT(level, reached);
        ASSERT_THAT(Preferences(file).get("copy"), testing::Pointee(Preferences::Value(level)));
        reached = level;
    }
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".unreadable-1"));
}

} // namespace
} // namespace flourfling
