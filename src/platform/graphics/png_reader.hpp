#pragma once

// Private to the platform layer.

#include "platform/graphics/argb_pixels.hpp"

#include <string_view>

namespace flourfling {

/// Decodes a PNG file of the kinds that the art export writes, 8-bit RGB or RGBA without
/// interlacing, straight to ARGB8888 at `into`, noting whether every pixel is opaque. That is
/// twice as fast as SDL_image and the packing after it, which matters for the largest backdrops.
/// False for any other file, or a broken one, which is left to SDL_image and its reasons. Safe on
/// any thread.
bool readPlainPng(std::string_view bytes, const PixelsFor& into, bool& opaque);

} // namespace flourfling
