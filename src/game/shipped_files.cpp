/*
 * Checks the files that ship with the game and reports the failures together. checkShippedFiles()
 * walks the list and hands each file to the check for its kind: picture, other media, locale text,
 * settings or particles. Picture sizes are gathered for a later comparison of pictures with their
 * doubles.
 */
#include "game/shipped_files.hpp"

#include "platform/core/error.hpp"
#include "platform/core/printable.hpp"
#include "platform/core/resource_check.hpp"
#include "platform/display/emitter.hpp"
#include "platform/graphics/pictures.hpp"
#include "services/localization.hpp"
#include "services/settings.hpp"

#include <algorithm>
#include <map>
#include <optional>

namespace flourfling {
namespace {

constexpr std::string_view particleFile = "particle_texture.json";

void checkParticles(ResourceCheck& check, const ShippedFile& file) {
    check.check(file, [](std::string_view bytes) {
        // The texture must both have a picture's name and be on the shipped list; a well-formed
        // name alone is not enough.
        const std::string texture = ParticleFile::parse(particleFile, bytes).texture;
        if (!isPictureName(texture) || !isShipped(texture)) {
            throw Error("{}: \"texture\" is {}, which is none of the game's pictures", particleFile,
                        printable(texture));
        }
    });
}

/// A double that is not exactly twice its picture would shift every frame of a sprite sheet.
void checkDoubles(ResourceCheck& check,
                  const std::map<std::string_view, std::optional<PixelSize>>& pictures) {
    // A picture is skipped if it has no double or either size is unknown. One of 100 × 50 needs a
    // double of 200 × 100; 201 × 100 is reported.
    for (const auto& [name, size] : pictures) {
        const std::string twice = doubleOf(name);
        const auto found = pictures.find(twice);
        if (!size || found == pictures.end() || !found->second) {
            continue;
        }
        if (const PixelSize doubled = *found->second;
            doubled.width != 2 * size->width || doubled.height != 2 * size->height) {
            check.fail(fmt::format("{} is {} × {} pixels, not twice the {} × {} of {}", twice,
                                   doubled.width, doubled.height, size->width, size->height, name));
        }
    }
}

} // namespace

bool isShipped(std::string_view name) {
    return std::ranges::find(shippedFiles(), name, &ShippedFile::name) != shippedFiles().end();
}

void checkShippedFiles(const Resources& resources) {
    ResourceCheck check(resources);
    const TextTable english = parseTexts(englishTexts());
    std::map<std::string_view, std::optional<PixelSize>> pictures;
    for (const ShippedFile& file : shippedFiles()) {
        const std::string_view name = file.name;
        if (isPictureName(name)) {
            // Indexing makes an empty entry and passes a reference to it. References into a
            // std::map survive later insertions, so the size can still be written after more
            // pictures have been added.
            check.checkPicture(file, pictures[name]);
            continue;
        }
        if (check.checkMedia(file)) {
            continue;
        }
        if (name.starts_with("lang/")) {
            check.check(file, [&english, name](std::string_view bytes) {
                checkTexts(name, parseTexts(bytes), english);
            });
        } else if (name == Settings::file) {
            // Players are invited to edit it, so only what it says can be judged.
            check.checkEdited(
                name, [source = (resources.root() / name).string()](std::string_view bytes) {
                    // Parsed for its errors alone; the settings themselves are dropped.
                    static_cast<void>(Settings::parse(bytes, source));
                });
        } else if (name == particleFile) {
            checkParticles(check, file);
        } else {
            // A new kind of file needs a branch above, or this ends the whole check at once
            // instead of joining the collected failures.
            throw Error("the game ships with {}, but knows no way to check it", name);
        }
    }
    check.run();
    // Needs the sizes from the run, and comes before finish() so that its failures are reported
    // with the others.
    checkDoubles(check, pictures);
    check.finish();
}

} // namespace flourfling
