#include "platform/core/resources.hpp"

#include "platform/core/error.hpp"

#include <fstream>
#include <sstream>

namespace flourfling {

namespace fs = std::filesystem;

Resources Resources::ofThisProgram(std::string_view appName) {
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = folder.parent_path() / "share" / appName;
    return Resources(folder.filename() == "bin" && fs::exists(installed) ? installed : folder);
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

std::optional<std::string> readFile(const fs::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

} // namespace flourfling
