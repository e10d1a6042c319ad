/*
 * Checks the look at an install's files before the game starts: shipped files must have their size
 * and bytes, and files that a player may edit must say nothing wrong. The files are named with
 * check or checkEdited, then run is called, and finish throws one Error that lists the problems.
 * Most tests compare that message, and also which bytes reached the test given with a file. The
 * tests that give up rights or descriptors do so in a process of their own.
 */
#include "harness/temp_folder.hpp"
#include "platform/core/resource_check.hpp"
#include "support/files.hpp"
#include "support/matchers.hpp"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace flourfling {
namespace {

/// Told by zlib, not by the library that the game uses, so that the two must agree.
ShippedFile shippedAs(std::string_view name, std::string_view bytes) {
    // zlib takes the length as a uInt, so the bytes must not be more than that can count.
    const auto checksum =
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
    return {name, bytes.size(), static_cast<std::uint32_t>(checksum)};
}

class ResourceCheckTest : public testing::Test {
protected:
    /// Checks the files as they were shipped with the given bytes, each with a test that counts
    /// what it was shown.
    void checkAsShipped(const std::vector<std::pair<std::string_view, std::string>>& shipped) {
        // A new check for each call, so no problem is carried over to the next; tested is carried
        // over, and a test that calls twice clears it between.
        ResourceCheck check(resources);
        for (const auto& [name, bytes] : shipped) {
            check.check(shippedAs(name, bytes),
                        [this](std::string_view seen) { tested.emplace_back(seen); });
        }
        check.run();
        check.finish();
    }

    TempFolder folder;
    Resources resources{folder.path()};
    std::vector<std::string> tested;
};

TEST_F(ResourceCheckTest, AFileMustHaveTheSizeAndEveryByteThatItWasShippedWith) {
    const std::string picture(300'000, 'p');
    writeFile(folder.path() / "a/picture", picture);
    writeFile(folder.path() / "sound", "sound");
    checkAsShipped({{"a/picture", picture}, {"sound", "sound"}});
    // The files may be shown to their tests in any order, unlike the problems, which keep the
    // order of the list.
    EXPECT_THAT(tested, testing::UnorderedElementsAre(picture, "sound"));

    std::string damaged = picture;
    // The size stays 300'000, so only the bytes themselves can give the damage away, and it lies
    // far into the file.
    damaged[200'000] = 'q';
    writeFile(folder.path() / "a/picture", damaged);
    tested.clear();
    EXPECT_THAT(
        [&] {
            checkAsShipped({{"a/picture", picture}, {"sound", "sound"}});
        },
        throwsErrorWith("damaged or missing; installing it again should mend them:\n"
                        "  a/picture is damaged: it is not as it was shipped"));
    // Bytes known to be wrong are judged no further.
    EXPECT_THAT(tested, testing::ElementsAre("sound"));
}

TEST_F(ResourceCheckTest, AFileOfAnotherSizeIsRefusedUnread) {
    writeFile(folder.path() / "font", "");
    // Sparse, so that it takes no room; reading it would take seconds and gigabytes.
    std::filesystem::resize_file(folder.path() / "font", 3'000'000'000);
    // Two bytes where four were shipped: a file that is too short is refused by its size just as
    // one that is too long.
    writeFile(folder.path() / "song", "so");
    EXPECT_THAT(
        [&] {
            checkAsShipped({{"font", "font"}, {"song", "song"}});
        },
        throwsErrorWith("  font is 3000000000 bytes, not the 4 bytes that it was shipped "
                        "with\n  song is 2 bytes, not the 4 bytes"));
    EXPECT_THAT(tested, testing::IsEmpty());
}

TEST_F(ResourceCheckTest, EveryProblemIsNamedInTheOrderOfTheList) {
    writeFile(folder.path() / "edited", "{}");
    writeFile(folder.path() / "wrong", "wrong");
    std::filesystem::create_directory(folder.path() / "folder");
    writeFile(folder.path() / "huge", "");
    std::filesystem::resize_file(folder.path() / "huge", 3'000'000'000);

    ResourceCheck check(resources);
    check.check(shippedAs("gone", "gone"), [](std::string_view) {});
    // The file holds a pair of braces, which must reach the message as plain text and not be taken
    // for another place to fill in.
    check.checkEdited("edited", [](std::string_view bytes) {
        throw Error("edited holds {}, which is wrong", bytes);
    });
    // The bytes are as shipped, so the file passes that check and it is its own test that refuses
    // it.
    check.check(shippedAs("wrong", "wrong"),
                [](std::string_view) { throw Error("wrong was shipped wrong"); });
    check.check(shippedAs("folder", ""), [](std::string_view) {});
    // An edited file has no shipped size to differ from, so it is an upper limit that refuses this
    // one before it is read.
    check.checkEdited("huge", [](std::string_view) {});
    check.run();
    // A problem handed in directly joins the same list, and stands last because it is given last.
    check.fail("and one more");
    EXPECT_THAT([&] { check.finish(); },
                throwsErrorWith("  gone is missing\n  edited holds {}, which is wrong\n"
                                "  wrong was shipped wrong\n  folder is a folder, not a file\n"
                                "  huge is 3000000000 bytes, more than it can be\n"
                                "  and one more"));
}

TEST_F(ResourceCheckTest, WhatStandsInAFilesPlaceIsSaidWithoutBeingOpened) {
    const std::filesystem::path root = folder.path();
    writeFile(root / "real", "real");
    std::filesystem::create_symlink("real", root / "linked");
    std::filesystem::create_directory(root / "folder");
    std::filesystem::create_directory_symlink("folder", root / "folderLink");
    // To open a pipe for reading waits until something writes to it, so a check that opened one
    // would hang here.
    ASSERT_EQ(mkfifo((root / "pipe").c_str(), 0644), 0);
    ASSERT_EQ(mkfifo((root / "edited").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", root / "zero");
    std::filesystem::create_symlink("nowhere", root / "gone");
    // real is a file and can have nothing below it, so this link fails in another way than gone
    // does, but is reported alike.
    std::filesystem::create_symlink("real/below", root / "belowAFile");
    std::filesystem::create_symlink("loop", root / "loop");

    ResourceCheck check(resources);
    std::vector<std::string> seen;
    const auto note = [&seen](std::string_view bytes) { seen.emplace_back(bytes); };
    for (const std::string_view name :
         {"linked", "folder", "folderLink", "pipe", "zero", "gone", "belowAFile", "loop"}) {
        // All are held against the four bytes of real, which only linked leads to, so that is the
        // one file whose bytes are noted.
        check.check(shippedAs(name, "real"), note);
    }
    // A player's file too, which has no size to be refused by.
    check.checkEdited("edited", note);
    check.run();
    EXPECT_THAT([&] { check.finish(); },
                throwsErrorWith("mend them:\n  folder is a folder, not a file\n"
                                "  folderLink is a link to a folder, not to a file\n"
                                "  pipe is a pipe, not a file\n"
                                "  zero is a link to a device, not to a file\n"
                                "  gone is a link to nothing\n  belowAFile is a link to nothing\n"
                                "  loop is a link that leads round in a loop\n"
                                "  edited is a pipe, not a file"));
    EXPECT_THAT(seen, testing::ElementsAre("real"));
}

// In a process of its own, which becomes a user that is held to the folders' modes, as root is
// not, and that owns what it makes, so that it can clear it away before it ends.
TEST_F(ResourceCheckTest, AFolderThatCannotBeReadIsNamedOnceForAllOfItsFiles) {
    // One level below the temporary folder, so that the install's own folder can be closed while
    // the one above it stays open.
    const std::filesystem::path root = folder.path() / "root";
    const Resources install(root);
    const auto problems = [&](const std::vector<std::string_view>& names) {
        ResourceCheck check(install);
        for (const std::string_view name : names) {
            check.check(shippedAs(name, "x"), [](std::string_view) {});
        }
        check.run();
        try {
            check.finish();
        } catch (const Error& refused) {
            const std::string_view message = refused.what();
            // Drops the heading, which ends at the first colon with a line break after it; the 2
            // skips those two characters, and the problems remain.
            return std::string(message.substr(message.find(":\n") + 2));
        }
        return std::string("none");
    };
    const auto checkAsAPlayer = [&] {
        constexpr uid_t nobody = 65534;
        // The order matters: only root may give the folder away, and once the user is changed the
        // group can no longer be. A failure exits with 2, apart from the 1 of a wrong message.
        if (geteuid() == 0 &&
            (chown(folder.path().c_str(), nobody, nobody) != 0 ||
             setresgid(nobody, nobody, nobody) != 0 || setresuid(nobody, nobody, nobody) != 0)) {
            std::exit(2);
        }
        for (const std::string_view name :
             {"a", "closed/x", "closed/y", "closed/deeper/z", "plain", "unsearchable/x"}) {
            writeFile(root / name, "x");
        }
        // The modes are taken away only after the files are written, since this user could not
        // write into the folders afterwards.
        chmod((root / "closed").c_str(), 0);
        // Its names can be listed, but no file in it can be opened by name.
        chmod((root / "unsearchable").c_str(), 0644);
        // Seven names make four lines: the three below closed share one, placed where closed/x
        // stood in the list, and a, which can be read, has none.
        const std::string inFolders = problems({"closed/x", "a", "closed/deeper/z", "gone/w",
                                                "plain/v", "closed/y", "unsearchable/x"});
        // The install's own folder, named as a whole.
        chmod(root.c_str(), 0);
        const std::string inRoot = problems({"a", "closed/x", "plain"});
        // The empty name stands for the root itself and must come first, since the other two
        // cannot be reached until it is open again.
        for (const std::string_view opened : {"", "closed", "unsearchable"}) {
            chmod((root / opened).c_str(), 0755);
        }
        // std::exit does not destroy the fixture, so its folder has to be removed here, while the
        // process is still the owner.
        std::filesystem::remove_all(folder.path());
        // A death test shows what its process wrote to stderr when it fails, which is the only
        // sight of the two texts.
        std::fprintf(stderr, "%s\n%s\n", inFolders.c_str(), inRoot.c_str());
        std::exit(inFolders == "  cannot read the folder closed\n"
                               "  the folder gone is missing\n  plain is not a folder\n"
                               "  cannot read the folder unsearchable" &&
                          inRoot == "  cannot read the folder " + root.string()
                      ? 0
                      : 1);
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(checkAsAPlayer(), testing::ExitedWithCode(0), "");
}

// In a process of its own, since the limit would starve every test after it.
TEST_F(ResourceCheckTest, TooFewOpenFilesAreNotADamagedInstall) {
#ifdef __SANITIZE_ADDRESS__
    // Their checks open descriptors of their own, and take the want of one for a fault.
    GTEST_SKIP() << "not under the sanitizers";
#endif
    std::vector<std::pair<std::string_view, std::string>> shipped;
    for (const std::string_view name : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}) {
        writeFile(folder.path() / name, name);
        shipped.emplace_back(name, name);
    }
    const auto checkWithNoDescriptorLeft = [&] {
        // The limit is on a descriptor's number, and a new one takes the lowest free.
        const int lowestFree = dup(0);
        close(lowestFree);
        rlimit limit{};
        // The limit is one above the highest number allowed: with 0, 1 and 2 open, dup gives 3,
        // and a limit of 3 leaves no number for a new file.
        limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(lowestFree);
        setrlimit(RLIMIT_NOFILE, &limit);
        try {
            checkAsShipped(shipped);
        } catch (const Error& refused) {
            // EXPECT_EXIT matches its pattern against stderr, so the message has to be written
            // there; the exit code tells only that something was thrown.
            std::fputs(refused.what(), stderr);
            std::exit(0);
        }
        std::exit(1);
    };
    // Started afresh, since the threads of the checks before are not in a forked copy.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(checkWithNoDescriptorLeft(), testing::ExitedWithCode(0),
                "^the game cannot start: the system lets it have only [0-9]+ files open at once");
}

TEST_F(ResourceCheckTest, OnlyWhenAnEditedFileSaysSomethingWrongIsInstallingAgainNotAdvised) {
    const auto finish = [&](bool isShippedFileThere, bool isEditedFileThere) {
        std::filesystem::remove_all(folder.path());
        if (isShippedFileThere) {
            writeFile(folder.path() / "shipped", "shipped");
        }
        if (isEditedFileThere) {
            writeFile(folder.path() / "edited", "{");
        }
        ResourceCheck check(resources);
        check.check(shippedAs("shipped", "shipped"), [](std::string_view) {});
        // The test throws whatever the file says, so an edited file that is there is a wrong one,
        // and one that is not there is merely missing.
        check.checkEdited("edited", [](std::string_view) { throw Error("edited is wrong"); });
        check.run();
        check.finish();
    };
    const std::string install = "installing it again should mend them";
    EXPECT_THAT([&] { finish(true, true); },
                testing::ThrowsMessage<Error>(
                    testing::AllOf(testing::StartsWith("the game cannot start:\n  edited is wrong"),
                                   testing::Not(testing::HasSubstr(install)))));
    // One missing shipped file is enough to bring the advice back, even beside an edited file that
    // is wrong.
    EXPECT_THAT([&] { finish(false, true); }, throwsErrorWith(install));
    // A missing edited file is mended by installing again, unlike one with something wrong in it.
    EXPECT_THAT([&] { finish(true, false); }, throwsErrorWith(install));
}

} // namespace
} // namespace flourfling
