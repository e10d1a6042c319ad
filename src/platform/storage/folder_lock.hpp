#pragma once

#include "platform/core/error.hpp"

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

namespace flourfling {

/// Thrown when another process holds the lock on a data folder.
class FolderInUse : public Error {
public:
    explicit FolderInUse(std::filesystem::path folder);

    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

/// Claims a data folder for as long as it lives, so that a second game on the same folder is
/// refused rather than left to overwrite the first one's progress. The lock is on the folder
/// itself, so no file in it can be deleted or replaced to take it away. The kernel lets go of it
/// if the process dies, and a copy made by fork() shares it.
class FolderLock {
public:
    /// Makes the folder if need be. Throws FolderInUse, or an Error for a folder that this
    /// process could write in but cannot lock. A read-only folder is logged and left unlocked:
    /// nothing can be saved there, and each file says so once.
    explicit FolderLock(std::filesystem::path folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

    /// For just before each write: whether the path still names the folder that was claimed.
    /// Where it names another, as once that one is moved or deleted while the game runs, the
    /// folder now there is locked in its place, and made if need be. False while that cannot be
    /// done, and for good once another game is found to hold it; each is logged once.
    [[nodiscard]] bool holdsPath();

    /// Whether another game has the path now, so that this one can save nothing more.
    [[nodiscard]] bool isTaken() const { return isTaken_; }

private:
    std::filesystem::path folder_;
    int descriptor_ = -1;
    /// The device and inode of the folder claimed; nothing if there was none to be had.
    std::optional<std::pair<dev_t, ino_t>> identity_;
    bool isTaken_ = false;
    bool isRelockFailing_ = false;
};

/// Shared by whoever holds the game's data folder; a game run with none writes nothing to disk.
using ClaimedFolder = std::shared_ptr<FolderLock>;

/// Throws FolderInUse.
[[nodiscard]] inline ClaimedFolder claimFolder(std::filesystem::path folder) {
    return std::make_shared<FolderLock>(std::move(folder));
}

} // namespace flourfling
