#pragma once

// Private to the platform layer.

#include "platform/core/geometry.hpp"

#include <optional>
#include <string_view>

namespace flourfling {

/// The size that a PNG or JPEG file gives in its header, so that a picture can be laid out before
/// it is decoded. Nothing if the bytes are neither, or end too soon.
std::optional<PixelSize> sizeInHeader(std::string_view bytes);

/// False for a JPEG file or an RGB PNG file, whose every pixel is opaque.
bool mayBeTransparent(std::string_view bytes);

} // namespace flourfling
