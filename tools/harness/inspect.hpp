#pragma once

// Looking at a running game.

#include "platform/platform.hpp"

#include <nlohmann/json_fwd.hpp>

#include <string_view>
#include <vector>

namespace flourfling {

/// Everything in `view`, hidden or not, in drawing order; a group comes before its children.
std::vector<DisplayObject*> objectsIn(const Group& view);

/// Those of the scene, then those of the overlay.
std::vector<DisplayObject*> shownObjects(Platform& platform);

/// The first object of this name, or none.
DisplayObject* findObject(Platform& platform, std::string_view name);

/// Throws an Error if there is no object of this name.
DisplayObject& objectNamed(Platform& platform, std::string_view name);

/// The resource that an image or a sprite shows; empty for other objects.
std::string_view pictureOf(const DisplayObject& object);

const AlertScreen* openAlert(const Platform& platform);

/// The answer to the playtest tool's `state`.
nlohmann::ordered_json describeState(Platform& platform);

} // namespace flourfling
