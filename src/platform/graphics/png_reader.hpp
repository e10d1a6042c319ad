#pragma once

// Private to the platform layer.

#include "platform/core/sdl_handles.hpp"

#include <string_view>

namespace flourfling {

/// Decodes a PNG file of the kinds that the art export writes, 8-bit RGB or RGBA without
/// interlacing, straight to ARGB8888 and noting whether every pixel is opaque. That is twice as
/// fast as SDL_image and the packing after it, which matters for the largest backdrops. Null for
/// any other file, or a broken one, which is left to SDL_image and its reasons. Safe on any
/// thread.
Sdl<SDL_Surface> readPlainPng(std::string_view bytes, bool& opaque);

} // namespace flourfling
