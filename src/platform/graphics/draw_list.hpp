#pragma once

#include "platform/core/geometry.hpp"
#include "platform/graphics/color.hpp"
#include "platform/graphics/texture.hpp"

#include <vector>

namespace flourfling {

/// A part of a picture stretched over a rectangle in content points, turned about its centre.
struct Quad {
    /// None fills the rectangle with `tint`.
    Picture picture;
    PixelRect source;
    Vec2 centre;
    Vec2 size;
    float rotation = 0;
    Color tint;

    friend bool operator==(const Quad&, const Quad&) = default;
};

/// One frame, back to front. Equal lists give equal frames, so a still screen is not redrawn.
using DrawList = std::vector<Quad>;

} // namespace flourfling
