/*
 * Finds a picture's size, and whether it may have clear pixels, from the bytes of its header
 * without decoding it. The signature decides between fixed places in a PNG and a walk through a
 * JPEG's segments.
 */
#include "platform/graphics/picture_header.hpp"

#include <cstdint>

namespace flourfling {
namespace {

constexpr std::string_view pngSignature{"\x89PNG\r\n\x1a\n", 8};
// After the 8 bytes of signature come 4 of chunk length and 4 of chunk name.
constexpr std::size_t pngWidthAt = 16;
constexpr std::size_t pngHeaderEnd = 24;
constexpr std::size_t pngColourAt = 25;
constexpr unsigned char pngRgb = 2;

constexpr unsigned char markerStart = 0xFF;
constexpr unsigned char startOfImage = 0xD8;

/// The frame headers, which hold the size: all of 0xC0 to 0xCF but three that are tables.
bool isFrameHeader(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The caller makes sure the bytes are there. 0x01 0x2C gives 300.
int bigEndian(std::string_view bytes, std::size_t at, int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

std::optional<PixelSize> pngSize(std::string_view bytes) {
    if (bytes.size() < pngHeaderEnd || bytes.substr(pngSignature.size() + 4, 4) != "IHDR") {
        return std::nullopt;
    }
    return PixelSize{bigEndian(bytes, pngWidthAt, 4), bigEndian(bytes, pngWidthAt + 4, 4)};
}

/// Walks the segments up to the frame header. Each is a marker and a length that counts itself.
std::optional<PixelSize> jpegSize(std::string_view bytes) {
    // Past the start-of-image marker.
    std::size_t at = 2;
    while (at + 4 <= bytes.size() && static_cast<unsigned char>(bytes[at]) == markerStart) {
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == markerStart) {
            // A marker may be preceded by extra 0xFF bytes, passed over singly.
            ++at;
        } else if (isFrameHeader(marker)) {
            // Length, sample precision, then height and width.
            if (at + 9 > bytes.size()) {
                return std::nullopt;
            }
            return PixelSize{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        } else {
            // The marker's 2 bytes are not in the length: a length of 16 moves on by 18.
            at += 2 + static_cast<std::size_t>(bigEndian(bytes, at + 2, 2));
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<PixelSize> sizeInHeader(std::string_view bytes) {
    if (bytes.starts_with(pngSignature)) {
        return pngSize(bytes);
    }
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == markerStart &&
        static_cast<unsigned char>(bytes[1]) == startOfImage) {
        return jpegSize(bytes);
    }
    return std::nullopt;
}

bool mayBeTransparent(std::string_view bytes) {
    if (bytes.starts_with(pngSignature)) {
        // Only plain RGB counts as opaque; palette, grey and cut-short files are answered with
        // true.
        return bytes.size() <= pngColourAt ||
               static_cast<unsigned char>(bytes[pngColourAt]) != pngRgb;
    }
    // JPEG has no alpha, so finding its frame header settles it.
    return !jpegSize(bytes);
}

} // namespace flourfling
