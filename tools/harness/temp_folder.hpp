/*
 * Ties a uniquely named folder under the system's temporary directory to an object's lifetime.
 * Copying is barred, since two owners would both delete the same folder.
 */
#pragma once

#include "platform/core/error.hpp"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace flourfling {

/// A new, empty folder that goes with all its content when this does.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "flourfling-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            throw Error("cannot make the folder {}", pattern);
        }
        path_ = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // A destructor must not throw, so a removal that fails is passed over.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace flourfling
