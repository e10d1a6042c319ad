#pragma once

// Private to the platform layer.

#include "platform/graphics/argb_pixels.hpp"

#include <cstdint>
#include <string_view>

namespace flourfling {

/// Decodes a PNG file of the kinds that the art export writes, 8-bit RGB or RGBA without
/// interlacing, straight to ARGB8888 at `into`, noting whether every pixel is opaque. That is
/// twice as fast as SDL_image and the packing after it, which matters for the largest backdrops.
/// `notPlain` for any other file, or a broken one, which is left to SDL_image and its reasons. Safe
/// on any thread.
///
/// A large picture from the art export carries restart points, from which its stretches are
/// decoded on several cores at once; a file whose restarts do not hold is decoded in one go.
enum class PngDecoding : std::uint8_t { notPlain, inOneGo, acrossCores };
PngDecoding readPlainPng(std::string_view bytes, const PixelsFor& into, bool& opaque);

} // namespace flourfling
