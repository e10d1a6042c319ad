#include "platform/storage/folder_lock.hpp"

#include "platform/core/log.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace flourfling {
namespace {

namespace fs = std::filesystem;

/// What older games locked in place of the folder. One of them may still be running.
constexpr std::string_view oldLockName = "lock";

std::string reasonOf(int error) {
    return std::generic_category().message(error);
}

/// Throws FolderInUse if a game holds the lock file that older games took. A lock file that is
/// not there, or cannot be opened, is held by nobody: what counts now is the folder's own lock.
void checkOldLock(const fs::path& folder) {
    const fs::path file = folder / oldLockName;
    const int descriptor =
        open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        return;
    }
    const bool isHeld = flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(descriptor);
    if (isHeld) {
        throw FolderInUse(folder);
    }
}

} // namespace

FolderInUse::FolderInUse(fs::path folder)
    : Error("{} is in use by another game; close it first, or pass another --data-dir",
            folder.string()),
      folder_(std::move(folder)) {}

FolderLock::FolderLock(fs::path folder) : folder_(std::move(folder)) {
    std::error_code fault;
    fs::create_directories(folder_, fault);
    checkOldLock(folder_);
    descriptor_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // flock(), not fcntl(): its lock belongs to this open folder, which fork() shares, and is not
    // dropped when the process happens to close another descriptor of the same folder.
    const int reason = descriptor_ < 0                              ? errno
                       : flock(descriptor_, LOCK_EX | LOCK_NB) != 0 ? errno
                                                                    : 0;
    if (reason == 0) {
        return;
    }
    if (descriptor_ >= 0) {
        close(descriptor_);
        descriptor_ = -1;
    }
    if (reason == EWOULDBLOCK) {
        throw FolderInUse(folder_);
    }
    // Unlocked, two games would each overwrite the other's progress, so only a folder where
    // nothing can be saved anyway is played without its lock.
    if (access(folder_.c_str(), W_OK | X_OK) == 0) {
        throw Error("cannot lock the data folder {}: {}", folder_.string(), reasonOf(reason));
    }
    logLine("Cannot lock {}: {}; nothing can be saved there", folder_.string(), reasonOf(reason));
}

FolderLock::~FolderLock() {
    // Only closed, never unlocked: a forked copy that ends must not free its parent's folder.
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
}

} // namespace flourfling
