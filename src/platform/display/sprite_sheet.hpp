#pragma once

#include "platform/core/geometry.hpp"

#include <span>
#include <string_view>

namespace flourfling {

/// Where one frame lies in its sheet, in pixels.
struct SpriteFrame {
    std::string_view name;
    PixelRect textureRect;
    /// The frame's whole size; larger than `textureRect` if its clear edges were trimmed away.
    PixelSize spriteSourceSize = textureRect.size();
    /// Where in the whole frame the stored pixels belong.
    PixelRect spriteColorRect{0, 0, textureRect.width, textureRect.height};
};

struct SpriteSheet {
    std::string_view image;
    /// Frame 1 first. The table must outlive the sprites.
    std::span<const SpriteFrame> frames;
};

} // namespace flourfling
