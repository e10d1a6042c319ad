#pragma once

#include "platform/core/geometry.hpp"
#include "platform/core/sdl_handles.hpp"

#include <memory>
#include <string>

namespace flourfling {

/// Pixels that the renderer can draw. Must not outlive the Renderer that made it.
struct Texture {
    /// The resource it was loaded from; empty for a text or a shape.
    std::string path;
    /// In the units of quads' source rectangles: points for a picture, whichever set it came from,
    /// and the text's own pixels for a text.
    PixelSize size;
    /// Pixels of `full` to a unit of `size`: 2 for a picture from the double set.
    int density = 1;
    bool opaque = false;
    Sdl<SDL_Texture> full;
    /// Where present, half the size of `full` each way, and drawn in its place below half size, at
    /// which `full` would sparkle.
    Sdl<SDL_Texture> half;
};

using Picture = std::shared_ptr<const Texture>;

} // namespace flourfling
