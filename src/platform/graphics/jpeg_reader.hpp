#pragma once

// Private to the platform layer.

#include "platform/graphics/argb_pixels.hpp"

#include <string_view>

namespace flourfling {

/// Decodes a colour or grey JPEG file straight to ARGB8888 at `into`, through TurboJPEG with its
/// defaults, the same library as SDL_image's and so the same pixels. SDL_image first makes a
/// surface of its own, three bytes a pixel, to be packed after: for a backdrop of the double set
/// that is 15 MB more held while the scene before is still in memory, and half as long again.
/// False for any other file, or one that the decoder gives up on, which is left to SDL_image to
/// decode again or to give its reasons. Safe on any thread.
bool readJpeg(std::string_view bytes, const PixelsFor& into);

} // namespace flourfling
