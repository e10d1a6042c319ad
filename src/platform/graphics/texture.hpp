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
    PixelSize size;
    bool opaque = false;
    Sdl<SDL_Texture> full;
    /// Where present, drawn in place of `full` below half size, at which `full` would sparkle.
    Sdl<SDL_Texture> half;
};

using Picture = std::shared_ptr<const Texture>;

} // namespace flourfling
