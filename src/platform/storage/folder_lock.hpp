#pragma once

#include "platform/core/error.hpp"

#include <filesystem>
#include <memory>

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

private:
    std::filesystem::path folder_;
    int descriptor_ = -1;
};

/// Shared by whoever holds the game's data folder; a game run with none writes nothing to disk.
using ClaimedFolder = std::shared_ptr<const FolderLock>;

/// Throws FolderInUse.
[[nodiscard]] inline ClaimedFolder claimFolder(std::filesystem::path folder) {
    return std::make_shared<const FolderLock>(std::move(folder));
}

} // namespace flourfling
