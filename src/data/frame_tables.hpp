#pragma once

#include "platform/display/sprite_sheet.hpp"

namespace flourfling {

/// Frame k is the ingredient whose kind index is k.
extern const SpriteSheet items_spriteData;

/// Frame 1 is the empty bowl and frame 6 the full one.
extern const SpriteSheet fill_spriteData;

/// A wobble in nine frames that begins and ends at rest.
extern const SpriteSheet jello_spriteData;

} // namespace flourfling
