#include "game/shipped_files.hpp"

#include "platform/core/error.hpp"
#include "platform/core/resource_check.hpp"
#include "platform/display/emitter.hpp"
#include "services/localization.hpp"
#include "services/settings.hpp"

#include <algorithm>

namespace flourfling {
namespace {

constexpr std::string_view particleFile = "particle_texture.json";

void checkParticles(ResourceCheck& check) {
    check.check(particleFile, [](std::string_view bytes) {
        const std::string texture = ParticleFile::parse(particleFile, bytes).texture;
        if (!isPictureName(texture) ||
            std::ranges::find(shippedFiles(), texture) == shippedFiles().end()) {
            throw Error("{}: \"texture\" is {}, which is none of the game's pictures", particleFile,
                        texture);
        }
    });
}

} // namespace

void checkShippedFiles(const Resources& resources) {
    ResourceCheck check(resources);
    const TextTable english = parseTexts(englishTexts());
    for (const std::string_view name : shippedFiles()) {
        if (check.checkMedia(name)) {
            continue;
        }
        if (name.starts_with("lang/")) {
            check.check(name, [&](std::string_view bytes) {
                checkTexts(name, parseTexts(bytes), english);
            });
        } else if (name == Settings::file) {
            check.check(name,
                        [](std::string_view bytes) { static_cast<void>(Settings::parse(bytes)); });
        } else if (name == particleFile) {
            checkParticles(check);
        } else {
            throw Error("the game ships with {}, but knows no way to check it", name);
        }
    }
    check.finish();
}

} // namespace flourfling
