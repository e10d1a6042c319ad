#include "platform/core/resource_check.hpp"

#include "platform/core/error.hpp"
#include "platform/core/file_formats.hpp"
#include "platform/core/parallel.hpp"
#include "platform/core/printable.hpp"

#include <fmt/format.h>
#include <libdeflate.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <set>

namespace flourfling {
namespace {

/// With a cold file cache, reading several files at once keeps the disk busy; with a warm one, it
/// shares out the copying and the checksums. On 15 cores, eight took a third of the time that one
/// did, cold or warm, and fifteen hardly less than eight.
constexpr std::size_t readersAtOnce = 8;

/// Far beyond any settings file, and small enough that a file padded with gigabytes is refused
/// without being read.
constexpr std::uintmax_t largestEditedFile = 1 << 20;

/// Into a buffer that each reader reuses for all its files, since fresh memory for each would
/// take longer to fill than the files take to check. Returns errno, or EIO for a file that is not
/// a regular one of `size` bytes after all.
int readInto(std::string& buffer, const std::filesystem::path& path, std::uintmax_t size) {
    // The file was a regular one when it was looked at, but may have been swapped since for a
    // pipe, which without O_NONBLOCK would wait for a writer that never comes.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        return errno;
    }
    if (struct stat opened{}; fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        close(descriptor);
        return EIO;
    }
    buffer.resize(size);
    const auto readSome = [descriptor](char* into, std::size_t wanted) {
        ssize_t count = 0;
        do {
            count = read(descriptor, into, wanted);
        } while (count < 0 && errno == EINTR);
        return count;
    };
    int fault = 0;
    for (std::size_t done = 0; fault == 0 && done < buffer.size();) {
        const ssize_t count = readSome(buffer.data() + done, buffer.size() - done);
        fault = count < 0 ? errno : count == 0 ? EIO : 0;
        done += count > 0 ? static_cast<std::size_t>(count) : 0;
    }
    // A file that has grown since its size was taken is not the one that was shipped either.
    if (char beyond = 0; fault == 0 && readSome(&beyond, 1) != 0) {
        fault = EIO;
    }
    close(descriptor);
    return fault;
}

/// A file that could not be opened for want of descriptors says nothing about the install.
bool isShortOfFiles(int fault) {
    return fault == EMFILE || fault == ENFILE;
}

std::string shortageText(int fault) {
    if (fault == ENFILE) {
        return "the system has run out of open files; close some programs and start it again";
    }
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    return fmt::format("the system lets it have only {} files open at once; raise that limit "
                       "(ulimit -n) and start it again",
                       limit.rlim_cur);
}

std::string sizeText(std::uintmax_t bytes) {
    return bytes == 1 ? "1 byte" : fmt::format("{} bytes", bytes);
}

/// The first folder on the way from the root to `name` that cannot be looked into, if any, said
/// so that every file in it gives the same line. Taken only where the file could not be found,
/// so it costs nothing while the install is whole.
std::optional<std::string> folderProblem(const std::filesystem::path& root, std::string_view name) {
    for (std::size_t end = 0; end != std::string_view::npos; end = name.find('/', end + 1)) {
        const std::filesystem::path folder = end == 0 ? root : root / name.substr(0, end);
        const std::string shown =
            end == 0 ? printable(root.string()) : std::string(name.substr(0, end));
        struct stat status {};
        if (stat(folder.c_str(), &status) != 0) {
            return errno == ENOENT ? fmt::format("the folder {} is missing", shown)
                                   : fmt::format("cannot read the folder {}", shown);
        }
        if (!S_ISDIR(status.st_mode)) {
            return fmt::format("{} is not a folder", shown);
        }
        if (faccessat(AT_FDCWD, folder.c_str(), X_OK, AT_EACCESS) != 0) {
            return fmt::format("cannot read the folder {}", shown);
        }
    }
    return std::nullopt;
}

/// "a folder", "a pipe" and so on, or nothing for a kind with no plain name.
std::optional<std::string_view> kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a pipe";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return std::nullopt;
}

/// What keeps `name` from being read as a regular file, if anything; else its size is left in
/// `size`. Nothing is opened: a pipe or a device could keep a read waiting, or never end it.
std::optional<std::string> notAFile(const std::filesystem::path& root, std::string_view name,
                                    std::uintmax_t& size) {
    const std::filesystem::path path = root / name;
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
        const int reason = errno;
        if (std::optional<std::string> folder = folderProblem(root, name)) {
            return folder;
        }
        return reason == ENOENT ? fmt::format("{} is missing", name)
                                : fmt::format("cannot read {}", name);
    }
    const bool isLink = S_ISLNK(status.st_mode);
    if (isLink && stat(path.c_str(), &status) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? fmt::format("{} is a link to nothing", name)
               : errno == ELOOP ? fmt::format("{} is a link that leads round in a loop", name)
                                : fmt::format("cannot read {}", name);
    }
    if (S_ISREG(status.st_mode)) {
        size = static_cast<std::uintmax_t>(status.st_size);
        return std::nullopt;
    }
    const std::optional<std::string_view> kind = kindOf(status.st_mode);
    if (!kind) {
        return fmt::format("{} is not a regular file", name);
    }
    return isLink ? fmt::format("{} is a link to {}, not to a file", name, *kind)
                  : fmt::format("{} is {}, not a file", name, *kind);
}

/// What is wrong with the file as a file, if anything; else its bytes are left in `buffer`.
/// Sets `shortage` to EMFILE or ENFILE, and returns nothing, if the file could not be opened for
/// want of descriptors.
std::optional<std::string> examine(const std::filesystem::path& root, std::string_view name,
                                   const std::optional<ShippedFile>& shipped, std::string& buffer,
                                   int& shortage) {
    const std::filesystem::path path = root / name;
    std::uintmax_t size = 0;
    if (std::optional<std::string> problem = notAFile(root, name, size)) {
        return problem;
    }
    if (shipped && size != shipped->size) {
        return fmt::format("{} is {}, not the {} that it was shipped with", name, sizeText(size),
                           sizeText(shipped->size));
    }
    if (!shipped && size > largestEditedFile) {
        return fmt::format("{} is {}, more than it can be", name, sizeText(size));
    }
    const int reason = readInto(buffer, path, size);
    if (isShortOfFiles(reason)) {
        shortage = reason;
        return std::nullopt;
    }
    if (reason != 0) {
        return fmt::format("cannot read {}", name);
    }
    if (shipped && libdeflate_crc32(0, buffer.data(), buffer.size()) != shipped->checksum) {
        return fmt::format("{} is damaged: it is not as it was shipped", name);
    }
    return std::nullopt;
}

/// What is wrong with what the file says, if anything.
std::optional<std::string> judge(const ResourceCheck::Test& test, std::string_view bytes,
                                 std::mutex& testing) {
    try {
        const std::scoped_lock oneAtATime(testing);
        test(bytes);
    } catch (const Error& wrong) {
        return wrong.what();
    }
    return std::nullopt;
}

} // namespace

void ResourceCheck::check(const ShippedFile& file, Test test) {
    listed_.push_back({.name = file.name, .shipped = file, .test = std::move(test)});
}

void ResourceCheck::checkEdited(std::string_view name, Test test) {
    listed_.push_back({.name = name, .test = std::move(test)});
}

bool ResourceCheck::checkMedia(const ShippedFile& file) {
    const std::string_view name = file.name;
    if (isPictureName(name)) {
        check(file, [name](std::string_view bytes) { flourfling::checkPicture(name, bytes); });
    } else if (name.ends_with(".wav") || name.ends_with(".mp3")) {
        check(file, [name](std::string_view bytes) { checkSound(name, bytes); });
    } else if (name.ends_with(".ttf") || name.ends_with(".otf")) {
        check(file, [name](std::string_view bytes) { checkFont(name, bytes); });
    } else {
        return false;
    }
    return true;
}

void ResourceCheck::checkPicture(const ShippedFile& file, std::optional<PixelSize>& size) {
    check(file, [name = file.name, &size](std::string_view bytes) {
        size = flourfling::checkPicture(name, bytes);
    });
}

void ResourceCheck::run() {
    const std::size_t readers = std::min(readersAtOnce, listed_.size());
    std::vector<std::string> buffers(readers);
    std::atomic<std::size_t> next = 0;
    std::mutex testing;
    std::atomic<int> shortage = 0;
    inParallel(static_cast<int>(readers), [&](int reader) {
        for (std::size_t at = next++; at < listed_.size(); at = next++) {
            Listed& file = listed_[at];
            std::string& buffer = buffers[static_cast<std::size_t>(reader)];
            int wanting = 0;
            file.problem = examine(resources_.root(), file.name, file.shipped, buffer, wanting);
            if (wanting != 0) {
                shortage = wanting;
            } else if (!file.problem) {
                file.problem = judge(file.test, buffer, testing);
                file.isEditWrong = file.problem && !file.shipped;
            }
        }
    });
    shortOfFiles_ = shortage;
}

void ResourceCheck::finish() const {
    if (shortOfFiles_ != 0) {
        throw Error("the game cannot start: {}", shortageText(shortOfFiles_));
    }
    std::vector<std::string_view> problems;
    // Every file in a folder that cannot be read gives the same line, which is said once.
    std::set<std::string_view> said;
    bool isOnlyEdits = problems_.empty();
    for (const Listed& file : listed_) {
        if (file.problem && said.insert(*file.problem).second) {
            problems.emplace_back(*file.problem);
            isOnlyEdits = isOnlyEdits && file.isEditWrong;
        }
    }
    problems.insert(problems.end(), problems_.begin(), problems_.end());
    // Installing again would throw away what the player wrote, so their file says what to do.
    if (!problems.empty() && isOnlyEdits) {
        throw Error("the game cannot start:\n  {}", fmt::join(problems, "\n  "));
    }
    if (!problems.empty()) {
        throw Error("the game cannot start, since some of its files are damaged or missing; "
                    "installing it again should mend them:\n  {}",
                    fmt::join(problems, "\n  "));
    }
}

bool isPictureName(std::string_view name) {
    return name.ends_with(".png") || name.ends_with(".jpg");
}

} // namespace flourfling
