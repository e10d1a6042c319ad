#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace flourfling {

/// The read-only files that ship with the game, by paths such as "assets/fork.png".
class Resources {
public:
    explicit Resources(std::filesystem::path root) : root_(std::move(root)) {}

    /// The files beside the running program, or in ../share/`appName` once it is installed.
    static Resources ofThisProgram(std::string_view appName);

    /// Throws an Error that names the file if it is not there.
    [[nodiscard]] std::filesystem::path locate(std::string_view name) const;
    [[nodiscard]] std::string read(std::string_view name) const;

    [[nodiscard]] const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

/// The whole file, or nothing if it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

} // namespace flourfling
