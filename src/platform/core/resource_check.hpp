#pragma once

#include "platform/core/geometry.hpp"
#include "platform/core/resources.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flourfling {

/// A file as the build copied it beside the program, so that any other bytes can be told apart.
struct ShippedFile {
    std::string_view name;
    std::uintmax_t size = 0;
    /// The CRC-32 of the whole file.
    std::uint32_t checksum = 0;
};

/// Looks over the files that the game ships with before its first screen, so that a damaged copy
/// is refused at launch, with every bad file named, and never quits in the middle of a game.
///
/// The files are only listed at first; `run` reads them, several at a time, and each only once.
class ResourceCheck {
public:
    /// Handed a file's bytes; throws an Error that names the file if they are wrong.
    using Test = std::function<void(std::string_view bytes)>;

    explicit ResourceCheck(const Resources& resources) : resources_(resources) {}

    /// A file that must be exactly as it was shipped: one of another size is refused unread, and
    /// one with any other byte by its checksum. `test` then looks at what it holds, for a file
    /// that was wrong when the game was built. A missing or unreadable file is a problem as well.
    void check(const ShippedFile& file, Test test);

    /// A file that players may edit, which `test` alone judges.
    void checkEdited(std::string_view name, Test test);

    /// A picture, sound or font, told by its extension. False for a file of another kind.
    bool checkMedia(const ShippedFile& file);

    /// A picture that the game can load, whose size `run` puts in `size`.
    void checkPicture(const ShippedFile& file, std::optional<PixelSize>& size);

    /// Reads and judges every file listed so far. The tests run one at a time, so that they need
    /// not be safe to run together.
    void run();

    /// A problem found some other way, naming its file.
    void fail(std::string problem) { problems_.push_back(std::move(problem)); }

    /// Throws one Error that names every file found wanting, a line each, in the order in which
    /// they were listed; a folder that cannot be looked into is named once for all its files.
    /// Installing the game again is advised, unless only what edited files say is wrong; if some
    /// could not be opened for want of descriptors, it says that alone, since the files may be
    /// whole.
    void finish() const;

private:
    struct Listed {
        std::string_view name;
        std::optional<ShippedFile> shipped;
        Test test;
        std::optional<std::string> problem;
        /// Whether the problem is in what a player wrote into an edited file.
        bool isEditWrong = false;
    };

    const Resources& resources_;
    std::vector<Listed> listed_;
    std::vector<std::string> problems_;
    /// EMFILE or ENFILE, if a file could not be opened for want of descriptors.
    int shortOfFiles_ = 0;
};

[[nodiscard]] bool isPictureName(std::string_view name);

} // namespace flourfling
