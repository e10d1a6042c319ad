#include "platform/core/resources.hpp"

#include "platform/core/error.hpp"

#include <fstream>
#include <sstream>

namespace flourfling {

namespace fs = std::filesystem;

Resources Resources::ofThisProgram(std::string_view appName) {
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = folder.parent_path() / "share" / appName;
    // A share folder that cannot even be looked at is taken as the install, so that the check of
    // the shipped files says so, rather than the launch failing on the look.
    std::error_code unknown;
    const bool isInstalled = fs::exists(installed, unknown) || unknown;
    return Resources(folder.filename() == "bin" && isInstalled ? installed : folder);
}

fs::path Resources::locate(std::string_view name) const {
    fs::path path = root_ / name;
    if (std::error_code ignored; !fs::is_regular_file(path, ignored)) {
        throw Error("{} is missing from {}", name, root_.string());
    }
    return path;
}

std::string Resources::read(std::string_view name) const {
    std::optional<std::string> content = readFile(locate(name));
    if (!content) {
        throw Error("cannot read {}", name);
    }
    return std::move(*content);
}

// In one read where the size is known: copying through a string stream took a tenth of a scene
// change with the double set of pictures.
std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::error_code unknown;
    const std::uintmax_t size = fs::file_size(path, unknown);
    std::string content(unknown ? 0 : size, '\0');
    file.read(content.data(), static_cast<std::streamsize>(content.size()));
    content.resize(static_cast<std::size_t>(file.gcount()));
    // Whatever the size did not tell, as of a file that has grown since.
    std::ostringstream rest;
    rest << file.rdbuf();
    content += std::move(rest).str();
    return content;
}

} // namespace flourfling
