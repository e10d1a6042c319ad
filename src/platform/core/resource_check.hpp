#pragma once

#include "platform/core/geometry.hpp"
#include "platform/core/resources.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flourfling {

/// Looks over the files that the game ships with before its first screen, so that a damaged copy
/// is refused at launch, with every bad file named, and never quits in the middle of a game.
class ResourceCheck {
public:
    explicit ResourceCheck(const Resources& resources) : resources_(resources) {}

    /// Reads the file and hands its bytes to `test`, which throws an Error that names the file if
    /// they are wrong. A file that is missing or unreadable is a problem as well.
    void check(std::string_view name, const std::function<void(std::string_view bytes)>& test);

    /// A picture, sound or font, told by its extension. False for a file of another kind.
    bool checkMedia(std::string_view name);

    /// The picture's size, or nothing if it is not a picture that the game can load.
    std::optional<PixelSize> checkPicture(std::string_view name);

    /// A problem found some other way, naming its file.
    void fail(std::string problem) { problems_.push_back(std::move(problem)); }

    /// Throws one Error that names every file found wanting, a line each.
    void finish() const;

private:
    const Resources& resources_;
    std::vector<std::string> problems_;
    std::string buffer_;
};

[[nodiscard]] bool isPictureName(std::string_view name);

} // namespace flourfling
