#include "platform/core/resource_check.hpp"

#include "platform/core/error.hpp"
#include "platform/core/file_formats.hpp"
#include "platform/core/parallel.hpp"

#include <fmt/format.h>
#include <libdeflate.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>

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
/// of `size` bytes after all.
int readInto(std::string& buffer, const std::filesystem::path& path, std::uintmax_t size) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        return errno;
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

/// What is wrong with the file as a file, if anything; else its bytes are left in `buffer`.
/// Sets `shortage` to EMFILE or ENFILE, and returns nothing, if the file could not be opened for
/// want of descriptors.
std::optional<std::string> examine(const std::filesystem::path& root, std::string_view name,
                                   const std::optional<ShippedFile>& shipped, std::string& buffer,
                                   int& shortage) {
    const std::filesystem::path path = root / name;
    std::error_code fault;
    if (!std::filesystem::is_regular_file(path, fault)) {
        return fmt::format("{} is missing", name);
    }
    const std::uintmax_t size = std::filesystem::file_size(path, fault);
    if (fault) {
        return fmt::format("cannot read {}", name);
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
    bool isOnlyEdits = problems_.empty();
    for (const Listed& file : listed_) {
        if (file.problem) {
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
