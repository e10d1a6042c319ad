/*
 * Launches the game on save files that are damaged, oversized, of the wrong kind or impossible to
 * write, and checks that it stays playable and what it leaves on disk. Most tests write files into
 * the data folder, relaunch, let game time pass so that the game saves, and then read the folder
 * or the scores on show. Two helpers change the whole process while they live, one its stderr and
 * the other its room for writing, and put things back when destroyed. A game must be gone before
 * its folder is emptied or its disk is taken away, since it may still save while it closes.
 */
#include "support/files.hpp"
#include "support/game_test.hpp"

#include <nlohmann/json.hpp>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <functional>

namespace flourfling {
namespace {

namespace fs = std::filesystem;

using HostileSavesTest = GameTest;

/// The largest save that the game reads.
constexpr std::size_t readLimit = 1 << 20;

/// What is logged while it lives. Through a pipe, not a file, as a full disk would cut that short.
class LogCapture {
public:
    LogCapture() {
        // Non-blocking, so that reading an empty pipe returns at once and ends the loop in
        // count(), and a full pipe does not stall whoever logs. By now saved_ holds the real
        // stderr, as members are initialized before this body runs.
        if (pipe2(ends_.data(), O_NONBLOCK | O_CLOEXEC) != 0) {
            throw Error("cannot make a pipe");
        }
        // Text still in the buffer belongs to the old stderr and has to leave before the
        // descriptor is switched.
        std::fflush(stderr);
        dup2(ends_[1], STDERR_FILENO);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() {
        // Restored before the pipe is closed, so that nothing logged in between goes to a pipe
        // without a reader.
        dup2(saved_, STDERR_FILENO);
        for (const int end : {ends_[0], ends_[1], saved_}) {
            close(end);
        }
    }

    /// How often `text` was logged so far.
    std::size_t count(std::string_view text) {
        // Reading empties the pipe, so log_ keeps the text and a later count still includes what
        // an earlier one read.
        std::array<char, 4096> chunk{};
        for (ssize_t size = 0; (size = read(ends_[0], chunk.data(), chunk.size())) > 0;) {
            log_.append(chunk.data(), static_cast<std::size_t>(size));
        }
        std::size_t found = 0;
        // Going on one character after each find also counts overlapping matches.
        for (auto at = log_.find(text); at != std::string::npos; at = log_.find(text, at + 1)) {
            ++found;
        }
        return found;
    }

private:
    int saved_ = dup(STDERR_FILENO);
    std::array<int, 2> ends_{};
    std::string log_;
};

/// Fills the disk under `folder` until free(): a small file system mounted there, where the tests
/// may mount one, or else a limit on the size of every file that this process writes.
class FullDisk {
public:
    explicit FullDisk(fs::path folder) : folder_(std::move(folder)) {
        // Mounting needs rights that a test run may lack, and a refusal selects the size limit
        // instead. The folder must exist, and whatever it held is hidden while the mount lasts.
        isMounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=256k") == 0;
        if (isMounted_) {
            std::ofstream filler(folder_ / "filler", std::ios::binary);
            const std::string block(4096, 'x');
            // Flushed at each block, as a write that got no further than the stream's buffer would
            // say nothing about the disk. 256 KiB hold at most 64 blocks of 4096 bytes, so the
            // loop soon fails and ends.
            while (filler.write(block.data(), std::ssize(block)) && filler.flush()) {
            }
        } else {
            // Writing past the limit raises SIGXFSZ, which by default ends the process. With the
            // signal ignored, the write fails with an error that the game can handle.
            static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
            getrlimit(RLIMIT_FSIZE, &unlimited_);
            // Just the soft limit drops, to one byte. The hard limit stays, so that free() can
            // raise the soft one again without special rights.
            const rlimit tiny{1, unlimited_.rlim_max};
            setrlimit(RLIMIT_FSIZE, &tiny);
        }
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        // A test may have called free() before. A second call changes nothing: the filler is
        // already gone, or the same limit is set again.
        free();
        if (isMounted_) {
            // Detaching works even while a file in there is open. The files written to the mount
            // vanish with it, so a test must read them first.
            umount2(folder_.c_str(), MNT_DETACH);
        }
    }

    void free() {
        if (isMounted_) {
            fs::remove(folder_ / "filler");
        } else {
            setrlimit(RLIMIT_FSIZE, &unlimited_);
        }
    }

private:
    fs::path folder_;
    bool isMounted_ = false;
    rlimit unlimited_{};
};

TEST_F(HostileSavesTest, EachLeavesLevel1PlayableAndTheNextSaveSmall) {
    const fs::path save = dataFolder.path() / "save.json";
    const fs::path boards = dataFolder.path() / "leaderboards.json";
    const std::string backup = "save.json.bak";
    struct Case {
        std::string name;
        // An ASSERT inside returns from this function alone: the failure is noted and the case
        // still runs on.
        std::function<void()> make;
        /// What it leaves set aside, unwritten.
        std::string setAside;
    };
    // Opening a pipe to read can wait forever for a writer, and /dev/zero has no end, so the game
    // must judge such files before reading them whole. The 64 MiB are 67,108,864 spaces in one
    // string, 64 times readLimit.
    const std::vector<Case> cases{
        {"a pipe", [&] { ASSERT_EQ(mkfifo(save.c_str(), 0666), 0); }, "save.json.unreadable-1"},
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", boards); },
         "leaderboards.json.unreadable-1"},
        {"64 MiB", [&] { writeFile(save, fmt::format(R"({{"x": "{:>67108864}"}})", "")); },
         "save.json.unreadable-1"},
        {"level 1 locked", [&] { writeFile(save, R"({"levelD": {"level01": 0}})"); }, ""},
        {"what games killed while saving left",
         [&] {
             // The save itself is good. The leftovers beside it, cut short, whole or empty, must
             // be gone after the launch and not be taken for saves.
             writeFile(save, "{}");
             writeFile(dataFolder.path() / "save.json.4242-7.tmp", "{\"ah\"");
             writeFile(dataFolder.path() / "save.json.bak.4242-8.tmp", "{}");
             writeFile(dataFolder.path() / "leaderboards.json.tmp", "");
         },
         ""},
        {"boards out of range",
         [&] {
             // This is valid JSON with unusable numbers, so the file counts as readable and
             // nothing is set aside.
             writeFile(boards, R"({"stars": 1e308, "cakes-easy": -3, "cakes-normal": 2.5,
                                   "cakes-hard": 1e20})");
         },
         ""},
        {"a damaged last good copy beside a good save",
         [&] {
             // Damage to the copy must not cost the good save: the copy alone is set aside, and a
             // new one takes its place.
             writeFile(save, "{}");
             writeFile(dataFolder.path() / backup, "{\"ah\"");
         },
         "save.json.bak.unreadable-1"},
        {"a folder as the last good copy",
         [&] {
             writeFile(save, "{}");
             fs::create_directory(dataFolder.path() / backup);
         },
         "save.json.bak.unreadable-1"},
    };
    for (const auto& [name, make, setAside] : cases) {
        SCOPED_TRACE(name);
        // The old game closes first, so that a last save of its own cannot land among the files of
        // the next case.
        game.reset();
        for (const auto& entry : fs::directory_iterator(dataFolder.path())) {
            // Removes a link itself and leaves its target, here /dev/zero, alone.
            fs::remove(entry);
        }
        make();
        relaunch();
        startLevel(*game, 1);
        EXPECT_TRUE(awaitNextItem(*game, 0s));
        EXPECT_EQ(overlay(), "");
        // file_size() throws if there is no save, so this also shows that the game wrote a new
        // one.
        EXPECT_LT(fs::file_size(save), 4096U);
        for (const auto& entry : fs::directory_iterator(dataFolder.path())) {
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
            const std::string file = entry.path().filename();
            EXPECT_TRUE(file.find("unreadable") == std::string::npos || file == setAside) << file;
        }
        if (!setAside.empty()) {
            // Looks at the entry itself and does not follow a link, since it is the link that was
            // set aside.
            EXPECT_TRUE(fs::exists(fs::symlink_status(dataFolder.path() / setAside)));
        }
        game->wait(1s);
        relaunch();
        // After a save and another launch there is a last good copy again, even where a folder had
        // stood in its place.
        EXPECT_TRUE(fs::is_regular_file(dataFolder.path() / backup));
    }
}

TEST_F(HostileSavesTest, ASaveUpToTheLimitComesBackWholeAndStaysReadable) {
    const fs::path file = dataFolder.path() / "save.json";
    // Known keys with entries of their own, and one that nothing knows, which makes up the size.
    const std::string progress = R"({"levelD": {"level01": 1, "level02": 1, "level03": 1,
        "level04": 1, "level05": 1, "level06": 1, "level07": 1, "level08": 1, "level09": 1,
        "level10": 1, "junk": 1}, "CAs": {"level05": 777}, "langFirstDone": 1, "x": ")";
    for (const std::size_t size : {readLimit - 1, readLimit}) {
        SCOPED_TRACE(size);
        game.reset();
        fs::remove_all(dataFolder.path());
        // The two characters taken off are the closing quote and brace, so the file has exactly
        // `size` bytes. A size equal to the limit must still be read.
        writeFile(file, progress + std::string(size - progress.size() - 2, '1') + "\"}");
        ASSERT_EQ(fs::file_size(file), size);
        for (int launch = 0; launch < 3; ++launch) {
            relaunch();
            // Ten levels count 1 each; junk names no level and adds nothing.
            EXPECT_EQ(save().get(key::levelD).total(), 10);
            EXPECT_EQ(save().get(key::CAs)[5], 777);
            save().set(key::ah, launch);
            game->wait(1s);
            // The filler under x is dropped when the game saves, while the known entries must last
            // through all three launches.
            EXPECT_LT(fs::file_size(file), 4096U);
        }
        EXPECT_FALSE(fs::exists(file.string() + ".unreadable-1"));
    }
}

TEST_F(HostileSavesTest, WhatAFullDiskKeptFromBeingSavedIsWrittenOnceThereIsRoom) {
    for (const bool isPlayedOn : {true, false}) {
        SCOPED_TRACE(isPlayedOn ? "played on" : "quit at once");
        game.reset();
        fs::remove_all(dataFolder.path());
        fs::create_directory(dataFolder.path());
        // Made before the launch, so that the game's very first write already fails. The folder
        // was created anew because a mount needs one.
        FullDisk disk(dataFolder.path());
        relaunch();
        {
            LogCapture log;
            // The player is told once, in the game, and can play on.
            ASSERT_TRUE(game->waitUntil([&] { return platform().systemScreen() != nullptr; }, 1s));
            game->press("OK");
            replay("level01");
            game->wait(2s);
            // The stars are held in memory although neither file could be written.
            ASSERT_EQ(save().get(key::CAstars)[1], 3);
            // Once for each file, not at every try.
            EXPECT_EQ(log.count("Cannot save"), 2U);
        }

        disk.free();
        if (isPlayedOn) {
            // Nothing changes from here on, so the game has to try again by itself. In the other
            // pass, closing it must do the writing.
            game->wait(2s);
        } else {
            game.reset();
        }
        const auto read = [&](std::string_view name) {
            return nlohmann::json::parse(readFile(dataFolder.path() / name).value());
        };
        EXPECT_EQ(read("save.json")["CAstars"]["level01"], 3);
        EXPECT_EQ(read("save.json")["starsTotalCA"], 3);
        EXPECT_EQ(read("leaderboards.json")["stars"], 3);
        // Closes the game before `disk` leaves the loop body and takes the mounted folder with it.
        game.reset();
    }
}

TEST_F(HostileSavesTest, ABoardsBestOutOfRangeIsShownAsNoneAndARealRecordReplacesIt) {
    writeFile(dataFolder.path() / "leaderboards.json",
              R"({"stars": 1e308, "cakes-easy": -3, "cakes-normal": 2.5, "cakes-hard": 1e20})");
    relaunch();
    reachMenu(*game);
    // 2 is far less than the stored 1e20 and still wins, so a number out of range has to be
    // dropped before records are compared.
    save().set(key::maxCakesHard, 2);
    EXPECT_THAT(topScores(), ElementsAre("0", "-", "-", "2"));
}

TEST_F(HostileSavesTest, ABoardGivenAnotherIdKeepsItsBestForWhenItIsGivenItBack) {
    const fs::path boards = dataFolder.path() / "leaderboards.json";
    // The game's own files, but for settings that name the stars' board otherwise.
    const TempFolder renamed;
    const Resources shipped = Resources::ofThisProgram(programName);
    for (const auto& entry : fs::directory_iterator(shipped.root())) {
        fs::create_symlink(entry.path(), renamed.path() / entry.path().filename());
    }
    // The link must go first, or writing the new settings would follow it and overwrite the
    // shipped file.
    fs::remove(renamed.path() / "settings.json");
    std::string settings = readFile(shipped.root() / "settings.json").value();
    // The 7 covers five letters and both quotes. With its closing quote the search cannot match a
    // longer key such as starsLeaderboard.
    settings.replace(settings.find("\"stars\""), 7, "\"stars-2\"");
    writeFile(renamed.path() / "settings.json", settings);

    writeFile(boards, R"({"stars": 30, "cakes-easy": 4, "stars-old": 2.5, "old-text": "x"})");
    game.reset();
    // Built by hand, as relaunch() does not pass other resources.
    game = std::make_unique<HeadlessGame>(
        HeadlessOptions{.dataFolder = dataFolder.path(), .resources = Resources(renamed.path())});
    reachMenu(*game);
    EXPECT_THAT(topScores(), ElementsAre("0", "4", "-", "-"));
    game->wait(1s);
    const auto stored = nlohmann::json::parse(readFile(boards).value());
    // Numbers under ids that no setting names are kept, even 2.5, while the text under old-text is
    // dropped.
    EXPECT_EQ(stored, nlohmann::json::parse(
                          R"({"stars": 30, "stars-2": 0, "cakes-easy": 4, "stars-old": 2.5})"));

    // Back to the shipped settings, where the board is called stars again and finds its 30.
    relaunch();
    reachMenu(*game);
    EXPECT_THAT(topScores(), ElementsAre("30", "4", "-", "-"));
}

TEST_F(HostileSavesTest, BestsOfBoardsThatNoSettingsNameStayFewEnoughToBeReadBack) {
    const fs::path boards = dataFolder.path() / "leaderboards.json";
    // Just within what is read, and far beyond it once written out a line each.
    std::string file = R"({"stars": 30)";
    // An entry takes at most 11 characters here, as in ,"100000":1 and the loop stops 20 short of
    // the limit, so the closing brace still fits.
    for (int board = 0; file.size() < readLimit - 20; ++board) {
        file += fmt::format(",\"{}\":1", board);
    }
    writeFile(boards, file + "}");
    relaunch();
    reachMenu(*game);
    save().set(key::maxCakesHard, 7);
    EXPECT_THAT(topScores(), ElementsAre("30", "-", "-", "7"));
    game->wait(1s);
    // Most of the unnamed bests must be let go on saving, while the 30 and the new 7 stay.
    EXPECT_LT(fs::file_size(boards), 4096U);

    relaunch();
    reachMenu(*game);
    EXPECT_THAT(topScores(), ElementsAre("30", "-", "-", "7"));
    EXPECT_FALSE(fs::exists(boards.string() + ".unreadable-1"));
}

} // namespace
} // namespace flourfling
