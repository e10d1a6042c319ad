#include "platform/storage/safe_file.hpp"

#include "platform/core/error.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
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

private:
    int descriptor_;
};

fs::path withSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

/// The file itself stays in place throughout. Failing to back it up is no reason not to save.
void keepBackup(const fs::path& file) {
    const fs::path spare = withSuffix(backupOf(file), ".tmp");
    std::error_code fault;
    fs::remove(spare, fault);
    fs::create_hard_link(file, spare, fault);
    if (fault) {
        fs::copy_file(file, spare, fault);
    }
    if (!fault) {
        fs::rename(spare, backupOf(file), fault);
    }
}

} // namespace

void replaceFile(const fs::path& file, std::string_view content) {
    const fs::path folder = fs::absolute(file).parent_path();
    fs::create_directories(folder);

    const fs::path temporary = withSuffix(file, ".tmp");
    const OpenFile next(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    next.write(content);
    next.sync();

    keepBackup(file);
    fs::rename(temporary, file);
    OpenFile(folder, O_RDONLY | O_DIRECTORY).sync();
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
    if (const fs::path home = variable("HOME"); !home.empty()) {
        return home / ".local/share" / appName;
    }
    throw Error("neither XDG_DATA_HOME nor HOME is set; name a folder with --data-dir");
}

} // namespace flourfling
