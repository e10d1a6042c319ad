#include "harness/temp_folder.hpp"
#include "platform/storage/folder_lock.hpp"
#include "platform/storage/preferences.hpp"

#include <gmock/gmock.h>

#include <functional>

namespace flourfling {
namespace {

namespace fs = std::filesystem;

/// What a running game keeps of its folder.
struct RunningGame {
    explicit RunningGame(const fs::path& folder) : claim(claimFolder(folder)) {}

    void save(double level) {
        store.save("level", level);
        store.flush();
    }

    ClaimedFolder claim;
    Preferences store{claim->folder() / "save.json", claim};
};

/// As a new start would find it; -1 for none.
double savedLevel(const fs::path& folder) {
    const Preferences store(folder / "save.json");
    const auto* level = std::get_if<double>(store.get("level"));
    return level != nullptr ? *level : -1;
}

bool isLocked(const fs::path& folder) {
    try {
        static_cast<void>(claimFolder(folder));
        return false;
    } catch (const FolderInUse&) {
        return true;
    }
}

class FolderLockTest : public testing::Test {
protected:
    TempFolder temporary;
    fs::path folder = temporary.path() / "data";
    fs::path moved = temporary.path() / "moved";
};

TEST_F(FolderLockTest, AFolderMovedOrDeletedWhilePlayingIsLockedAnewAtItsPath) {
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"moved", [this] { fs::rename(folder, moved); }},
        {"deleted", [this] { fs::remove_all(folder); }},
    };
    for (const auto& [name, takeAway] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(moved);
        RunningGame game(folder);
        game.save(1);
        takeAway();

        game.save(2);
        EXPECT_FALSE(game.store.isFailing());
        EXPECT_EQ(savedLevel(folder), 2);
        EXPECT_TRUE(isLocked(folder));
        // Nothing more is written in the old one, so it is free for another game.
        if (fs::exists(moved)) {
            EXPECT_EQ(savedLevel(moved), 1);
            EXPECT_FALSE(isLocked(moved));
        }
    }
}

TEST_F(FolderLockTest, AFolderTakenByAnotherGameIsNeverWrittenAgain) {
    auto first = std::make_unique<RunningGame>(folder);
    first->save(1);
    fs::rename(folder, moved);
    auto second = std::make_unique<RunningGame>(folder);
    second->save(5);

    first->save(2);
    EXPECT_TRUE(first->store.isFailing());
    EXPECT_TRUE(first->claim->isTaken());
    EXPECT_FALSE(first->store.hasUnwritten());
    EXPECT_EQ(savedLevel(folder), 5);

    // Not even once the other game has let go, nor as the first one ends: its progress is there.
    second.reset();
    for (int call = 0; call < 100; ++call) {
        first->save(3);
    }
    first.reset();
    EXPECT_EQ(savedLevel(folder), 5);
    EXPECT_EQ(savedLevel(moved), 1);
}

} // namespace
} // namespace flourfling
