#pragma once

#include "platform/core/geometry.hpp"

#include <optional>
#include <string_view>

namespace flourfling {

/// The size that a PNG or JPEG file gives in its header, so that a picture can be laid out before
/// it is decoded. Nothing if the bytes are neither, or end too soon.
std::optional<PixelSize> sizeInHeader(std::string_view bytes);

/// False for a JPEG file or an RGB PNG file, whose every pixel is opaque.
bool mayBeTransparent(std::string_view bytes);

// Quick looks at a file's bytes, for the check at launch: each throws an Error that names the file
// if it is not one that the game can load, and none decodes more than it must.

/// A PNG or JPEG: its header, its size, and the marker at its end, which a cut-off file lacks.
PixelSize checkPicture(std::string_view name, std::string_view bytes);

/// A WAV, decoded whole since the sounds are short; or an MP3, whose first frame is looked at.
void checkSound(std::string_view name, std::string_view bytes);

/// A TrueType or OpenType font whose tables all lie inside the file.
void checkFont(std::string_view name, std::string_view bytes);

} // namespace flourfling
