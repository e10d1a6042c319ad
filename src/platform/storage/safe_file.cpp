#include "platform/storage/safe_file.hpp"

#include "platform/core/error.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <system_error>

namespace flourfling {
namespace {

namespace fs = std::filesystem;

constexpr mode_t ordinaryPermissions = 0666;

template <typename Result>
Result checked(Result result) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category());
    }
    return result;
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags)
        : descriptor_(checked(open(path.c_str(), flags | O_CLOEXEC, ordinaryPermissions))) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor_); }

    void write(std::string_view bytes) const {
        while (!bytes.empty()) {
            bytes.remove_prefix(static_cast<std::size_t>(
                checked(::write(descriptor_, bytes.data(), bytes.size()))));
        }
    }

    void sync() const { checked(fsync(descriptor_)); }

    /// Throws an Error for anything but a regular file of at most `limit` bytes.
    [[nodiscard]] std::string readWhole(std::size_t limit) const {
        struct stat status {};
        checked(fstat(descriptor_, &status));
        if (!S_ISREG(status.st_mode)) {
            throw Error("not a regular file");
        }
        std::string content;
        std::array<char, 65536> chunk{};
        // Counted while reading, not taken from fstat(): the file can grow in between.
        while (content.size() <= limit) {
            const auto count =
                static_cast<std::size_t>(checked(::read(descriptor_, chunk.data(), chunk.size())));
            if (count == 0) {
                return content;
            }
            content.append(chunk.data(), count);
        }
        throw Error("larger than {} bytes", limit);
    }

private:
    int descriptor_;
};

fs::path withSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

/// Beside `file`, and unique to this process and call, so that two stores writing one file never
/// share a temporary. Only a dead process of the same number can have left it behind.
fs::path temporaryFor(const fs::path& file) {
    static std::atomic<unsigned> calls = 0;
    return withSuffix(file, fmt::format(".{}-{}.tmp", getpid(), ++calls));
}

/// The file itself stays in place throughout. Failing to back it up is no reason not to save, and
/// is what it returns; a file that is not there yet has nothing to back up.
std::error_code keepBackup(const fs::path& file) {
    const fs::path spare = temporaryFor(backupOf(file));
    std::error_code fault;
    fs::remove(spare, fault);
    fs::create_hard_link(file, spare, fault);
    if (fault) {
        fs::copy_file(file, spare, fault);
    }
    if (fault == std::errc::no_such_file_or_directory && !fs::exists(file)) {
        return {};
    }
    if (!fault) {
        fs::rename(spare, backupOf(file), fault);
    }
    // Still there if the rename failed, or did nothing, as it does when the backup is already
    // another name of the same file.
    std::error_code ignored;
    fs::remove(spare, ignored);
    return fault;
}

} // namespace

std::error_code replaceFile(const fs::path& file, std::string_view content) {
    // A limit on the size of files (ulimit -f) would otherwise kill the game in mid-save; ignored,
    // the write fails with EFBIG, as it does with ENOSPC on a full disk, and is tried again later.
    static const bool isSizeLimitIgnored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
    static_cast<void>(isSizeLimitIgnored);
    const fs::path folder = fs::absolute(file).parent_path();
    fs::create_directories(folder);

    fs::path temporary = temporaryFor(file);
    const OpenFile next = [&] {
        for (;;) {
            try {
                return OpenFile(temporary, O_WRONLY | O_CREAT | O_EXCL);
            } catch (const std::system_error& fault) {
                if (fault.code() != std::errc::file_exists) {
                    throw;
                }
                temporary = temporaryFor(file);
            }
        }
    }();
    std::error_code backupFault;
    try {
        next.write(content);
        next.sync();
        backupFault = keepBackup(file);
        fs::rename(temporary, file);
    } catch (const std::system_error&) {
        // Left behind, it would hold on to the very space whose lack made the write fail.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    OpenFile(folder, O_RDONLY | O_DIRECTORY).sync();
    return backupFault;
}

std::optional<std::string> readSmallFile(const fs::path& file, std::size_t limit) {
    try {
        // Without O_NONBLOCK, opening a pipe would wait for a writer that never comes.
        return OpenFile(file, O_RDONLY | O_NONBLOCK | O_NOCTTY).readWhole(limit);
    } catch (const std::system_error& fault) {
        if (fault.code() == std::errc::no_such_file_or_directory) {
            return std::nullopt;
        }
        throw Error("{}", fault.code().message());
    }
}

void removeLeftovers(const fs::path& file) {
    std::error_code fault;
    for (const fs::path& written : {file, backupOf(file)}) {
        const std::string prefix = written.filename().string() + '.';
        for (const auto& entry : fs::directory_iterator(written.parent_path(), fault)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(prefix) && name.ends_with(".tmp")) {
                fs::remove(entry.path(), fault);
            }
        }
    }
}

fs::path backupOf(const fs::path& file) {
    return withSuffix(file, ".bak");
}

fs::path setAside(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path aside = withSuffix(file, fmt::format(".unreadable-{}", number));
        if (!fs::exists(aside)) {
            fs::rename(file, aside);
            return aside;
        }
    }
}

fs::path defaultDataFolder(std::string_view appName) {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return fs::path(value != nullptr ? value : "");
    };
    if (const fs::path dataHome = variable("XDG_DATA_HOME"); dataHome.is_absolute()) {
        return dataHome / appName;
    }
    if (const fs::path home = variable("HOME"); home.is_absolute()) {
        return home / ".local/share" / appName;
    }
    throw Error("neither XDG_DATA_HOME nor HOME names a folder from the root; name one with "
                "--data-dir");
}

} // namespace flourfling
