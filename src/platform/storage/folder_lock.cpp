#include "platform/storage/folder_lock.hpp"

#include "platform/core/log.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace flourfling {
namespace {

namespace fs = std::filesystem;

/// What older games locked in place of the folder. One of them may still be running.
constexpr std::string_view oldLockName = "lock";

std::string reasonOf(int error) {
    return std::generic_category().message(error);
}

/// Whether a game holds the lock file that older games took. A lock file that is not there, or
/// cannot be opened, is held by nobody: what counts now is the folder's own lock.
bool isOldLockHeld(const fs::path& folder) {
    const fs::path file = folder / oldLockName;
    const int descriptor =
        open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool isHeld = flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(descriptor);
    return isHeld;
}

struct Attempt {
    int descriptor = -1;
    /// Why the folder is not locked; EWOULDBLOCK if another game holds it, 0 if it is locked.
    int reason = 0;
};

/// Makes the folder if need be, and locks it.
Attempt lockFolder(const fs::path& folder) {
    std::error_code fault;
    fs::create_directories(folder, fault);
    if (isOldLockHeld(folder)) {
        return {.reason = EWOULDBLOCK};
    }
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return {.reason = errno};
    }
    // flock(), not fcntl(): its lock belongs to this open folder, which fork() shares, and is not
    // dropped when the process happens to close another descriptor of the same folder.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        close(descriptor);
        return {.reason = reason};
    }
    return {.descriptor = descriptor};
}

using Identity = std::pair<dev_t, ino_t>;

std::optional<Identity> identityOf(const fs::path& folder) {
    struct stat status {};
    return stat(folder.c_str(), &status) == 0
               ? std::optional(Identity(status.st_dev, status.st_ino))
               : std::nullopt;
}

std::optional<Identity> identityOf(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 ? std::optional(Identity(status.st_dev, status.st_ino))
                                           : std::nullopt;
}

} // namespace

FolderInUse::FolderInUse(fs::path folder)
    : Error("{} is in use by another game; close it first, or pass another --data-dir",
            folder.string()),
      folder_(std::move(folder)) {}

FolderLock::FolderLock(fs::path folder) : folder_(std::move(folder)) {
    const Attempt attempt = lockFolder(folder_);
    if (attempt.reason == EWOULDBLOCK) {
        throw FolderInUse(folder_);
    }
    descriptor_ = attempt.descriptor;
    if (attempt.reason != 0) {
        // Unlocked, two games would each overwrite the other's progress, so only a folder where
        // nothing can be saved anyway is played without its lock.
        if (access(folder_.c_str(), W_OK | X_OK) == 0) {
            throw Error("cannot lock the data folder {}: {}", folder_.string(),
                        reasonOf(attempt.reason));
        }
        logLine("Cannot lock {}: {}; nothing can be saved there", folder_.string(),
                reasonOf(attempt.reason));
    }
    identity_ = descriptor_ >= 0 ? identityOf(descriptor_) : identityOf(folder_);
}

bool FolderLock::holdsPath() {
    if (isTaken_) {
        return false;
    }
    const std::optional<Identity> named = identityOf(folder_);
    if (named && named == identity_) {
        return true;
    }
    // A second game may have started on the path since: whichever locks it first keeps it.
    const Attempt attempt = lockFolder(folder_);
    if (attempt.reason == 0) {
        // Closed, the lock on the folder that was moved away goes with it: nothing is written
        // there any more.
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
        descriptor_ = attempt.descriptor;
        identity_ = identityOf(descriptor_);
        isRelockFailing_ = false;
        logLine("{} was moved or deleted; the folder there now is locked in its place",
                folder_.string());
        return true;
    }
    if (attempt.reason == EWOULDBLOCK) {
        isTaken_ = true;
        logLine("{} was moved or deleted, and another game uses the folder there now; nothing more "
                "is saved",
                folder_.string());
    } else if (!std::exchange(isRelockFailing_, true)) {
        logLine("Cannot lock {}, which was moved or deleted: {}; nothing is saved until it can be",
                folder_.string(), reasonOf(attempt.reason));
    }
    return false;
}

FolderLock::~FolderLock() {
    // Only closed, never unlocked: a forked copy that ends must not free its parent's folder.
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
}

} // namespace flourfling
