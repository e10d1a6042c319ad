#include "platform/core/resource_check.hpp"

#include "platform/core/error.hpp"
#include "platform/core/file_formats.hpp"

#include <fmt/format.h>

#include <fstream>

namespace flourfling {
namespace {

/// Into one buffer for all the files, since fresh memory for each would take longer to fill than
/// the files take to check.
bool readInto(std::string& buffer, const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        return false;
    }
    buffer.resize(static_cast<std::size_t>(file.tellg()));
    file.seekg(0);
    return static_cast<bool>(file.read(buffer.data(), static_cast<std::streamsize>(buffer.size())));
}

} // namespace

void ResourceCheck::check(std::string_view name,
                          const std::function<void(std::string_view bytes)>& test) {
    const std::filesystem::path path = resources_.root() / name;
    if (std::error_code ignored; !std::filesystem::is_regular_file(path, ignored)) {
        problems_.push_back(fmt::format("{} is missing", name));
        return;
    }
    if (!readInto(buffer_, path)) {
        problems_.push_back(fmt::format("cannot read {}", name));
        return;
    }
    try {
        test(buffer_);
    } catch (const Error& fault) {
        problems_.emplace_back(fault.what());
    }
}

bool ResourceCheck::checkMedia(std::string_view name) {
    if (isPictureName(name)) {
        checkPicture(name);
    } else if (name.ends_with(".wav") || name.ends_with(".mp3")) {
        check(name, [&](std::string_view bytes) { checkSound(name, bytes); });
    } else if (name.ends_with(".ttf") || name.ends_with(".otf")) {
        check(name, [&](std::string_view bytes) { checkFont(name, bytes); });
    } else {
        return false;
    }
    return true;
}

std::optional<PixelSize> ResourceCheck::checkPicture(std::string_view name) {
    std::optional<PixelSize> size;
    check(name, [&](std::string_view bytes) { size = flourfling::checkPicture(name, bytes); });
    return size;
}

void ResourceCheck::finish() const {
    if (!problems_.empty()) {
        throw Error("the game cannot start, since some of its files are damaged or missing; "
                    "installing it again should mend them:\n  {}",
                    fmt::join(problems_, "\n  "));
    }
}

bool isPictureName(std::string_view name) {
    return name.ends_with(".png") || name.ends_with(".jpg");
}

} // namespace flourfling
