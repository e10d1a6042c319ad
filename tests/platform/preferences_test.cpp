/*
 * Checks that saved values outlast a reopening of the store, damage to the file, a full disk, a
 * rival process and a kill in the middle of a save. Values are written through a store that is
 * flushed and read back through a new one, so what is seen came from the disk. The parts that need
 * a limit, a rival or a kill run in child processes, and the parent judges what they leave in the
 * folder.
 */
#include "harness/child_process.hpp"
#include "harness/temp_folder.hpp"
#include "platform/core/random.hpp"
#include "platform/core/resources.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/storage/safe_file.hpp"
#include "support/files.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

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
        // std::get_if gives null for a null pointer as well as for a value of another type, so
        // both end as -1.
        const auto* level = std::get_if<double>(store.get("level"));
        return level != nullptr ? *level : -1;
    }

    /// The names in the file's folder.
    [[nodiscard]] std::vector<std::string> filesBeside() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
            names.push_back(entry.path().filename());
        }
        // A directory_iterator gives its entries in no fixed order, and the tests compare the
        // names in order.
        std::ranges::sort(names);
        return names;
    }

    TempFolder folder;
    // Built from folder, so it must stay declared after it.
    std::filesystem::path file = folder.path() / "not yet made/save.json";
};

TEST_F(PreferencesTest, NumbersTextsAndTablesComeBackExactly) {
    // 200.0 / 3 has no exact decimal, so a number written with too few digits would come back
    // changed.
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
    // This second save leaves 1 as the copy to fall back on. The text written next lacks its
    // closing brace, so its 3 must not count.
    saveLevel(2);
    writeFile(file, R"({"level": 3)");
    EXPECT_EQ(savedLevel(), 1);

    saveLevel(4);
    EXPECT_EQ(savedLevel(), 4);
    EXPECT_EQ(readFile(file.string() + ".unreadable-1"), "[1, 2]");
    EXPECT_EQ(readFile(file.string() + ".unreadable-2"), R"({"level": 3)");
}

// A limit on the size of files stands in for a full disk: the save must fail the same way, and
// not be killed by the signal that the limit sends.
TEST_F(PreferencesTest, AFullDiskLeavesTheOldFileWholeAndTheValuesInUse) {
    saveLevel(1);
    const ChildProcess onAFullDisk([this] {
        // Four bytes are too few for JSON that names the level, and the limit holds in the child
        // alone.
        const rlimit tiny{4, 4};
        setrlimit(RLIMIT_FSIZE, &tiny);
        Preferences store(file);
        store.save("level", 2.0);
        store.flush();
        return *store.get("level") == Preferences::Value(2.0);
    });

    EXPECT_TRUE(onAFullDisk.succeeded());
    EXPECT_EQ(savedLevel(), 1);
    EXPECT_THAT(filesBeside(), testing::ElementsAre("save.json"));
}

TEST_F(PreferencesTest, AnythingButASmallRegularFileIsSetAsideUnreadAndTheLastGoodCopyUsed) {
    namespace fs = std::filesystem;
    // Well-formed JSON, so if the 2 MiB were read after all, the level would be 9 and not 1.
    const std::string junk = R"({"level": 9, "junk": ")" + std::string(2 << 20, 'x') + R"("})";
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        // Opened as a file, a pipe waits for ever, and /dev/zero never ends.
        {"a pipe", [this] { ASSERT_EQ(mkfifo(file.c_str(), 0666), 0); }},
        {"a link to /dev/zero", [this] { fs::create_symlink("/dev/zero", file); }},
        {"a folder", [this] { fs::create_directory(file); }},
        {"2 MiB", [&] { writeFile(file, junk); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(file.parent_path());
        saveLevel(1);
        saveLevel(2);
        const fs::path aside = file.string() + ".unreadable-1";
        fs::remove(file);
        make();
        // symlink_status looks at the link itself, so a link must be set aside as a link.
        // is_regular_file below follows it to the device, so only the 2 MiB case is read back.
        const fs::file_status before = fs::symlink_status(file);

        EXPECT_EQ(savedLevel(), 1);
        EXPECT_EQ(fs::symlink_status(aside).type(), before.type());
        if (fs::is_regular_file(aside)) {
            EXPECT_EQ(readFile(aside), junk);
        }
        saveLevel(3);
        EXPECT_EQ(savedLevel(), 3);
    }
}

TEST_F(PreferencesTest, TwoProcessesReplacingOneFileNeverTakeEachOthersTemporary) {
    const auto replaceOften = [this] {
        for (int time = 0; time < 300; ++time) {
            replaceFile(file, R"({"level": 1})");
        }
        return true;
    };
    const ChildProcess first(replaceOften);
    const ChildProcess second(replaceOften);
    EXPECT_TRUE(first.succeeded());
    EXPECT_TRUE(second.succeeded());
    EXPECT_THAT(filesBeside(), testing::ElementsAre("save.json", "save.json.bak"));
}

TEST_F(PreferencesTest, KilledWhileSavingItAlwaysHasTheOldOrTheNewValuesWhole) {
    const auto saveForEver = [this]() -> bool {
        Preferences store(file);
        // With nothing saved this starts at -1 + 1 = 0, and after a kill at one above the last
        // level saved, so the parent can tell a new save from an old one.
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
        // The kill must come after at least one save by this child, or the level could not have
        // grown.
        while (savedLevel() == reached) {
            std::this_thread::yield();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.index(5000)));
        saver.kill();

        const double level = savedLevel();
        ASSERT_GT(level, reached);
        // Both keys go out in one flush, so a level without its equal copy would be a save cut in
        // half.
        ASSERT_THAT(Preferences(file).get("copy"), testing::Pointee(Preferences::Value(level)));
        reached = level;
    }
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".unreadable-1"));
}

} // namespace
} // namespace flourfling
