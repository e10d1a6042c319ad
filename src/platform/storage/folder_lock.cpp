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

constexpr std::string_view lockName = "lock";
constexpr mode_t ordinaryPermissions = 0666;

} // namespace

FolderInUse::FolderInUse(fs::path folder)
    : Error("{} is in use by another game; close it first, or pass another --data-dir",
            folder.string()),
      folder_(std::move(folder)) {}

FolderLock::FolderLock(fs::path folder) : folder_(std::move(folder)) {
    std::error_code fault;
    fs::create_directories(folder_, fault);
    const fs::path file = folder_ / lockName;
    descriptor_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, ordinaryPermissions);
    if (descriptor_ < 0) {
        logLine("Cannot lock {}: {}", file.string(), std::generic_category().message(errno));
        return;
    }
    // flock(), not fcntl(): its lock belongs to this open file, which fork() shares, and is not
    // dropped when the process happens to close another descriptor of the same file.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        close(descriptor_);
        descriptor_ = -1;
        if (reason == EWOULDBLOCK) {
            throw FolderInUse(folder_);
        }
        logLine("Cannot lock {}: {}", file.string(), std::generic_category().message(reason));
    }
}

FolderLock::~FolderLock() {
    // Only closed, never unlocked: a forked copy that ends must not free its parent's folder.
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
}

} // namespace flourfling
