#include "platform/core/file_formats.hpp"

#include "platform/core/error.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace flourfling {
namespace {

/// Beyond what any renderer takes as one texture.
constexpr int largestPictureSide = 16384;

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";
/// The chunk that ends every PNG: its type, then the checksum of that type.
constexpr std::string_view pngEnd = "IEND\xae\x42\x60\x82";
constexpr std::string_view jpegStart = "\xff\xd8";
constexpr std::string_view jpegEnd = "\xff\xd9";

/// The big-endian number of `size` bytes at `at`, or nothing past the end.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + size && i < bytes.size(); ++i) {
        value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    }
    return value;
}

constexpr std::size_t pngHeaderAt = 12;
constexpr std::size_t pngWidthAt = 16;
constexpr std::size_t pngColourAt = 25;
constexpr std::uint8_t pngRgb = 2;

std::optional<PixelSize> pngSize(std::string_view bytes) {
    if (bytes.size() < pngWidthAt + 8 || bytes.substr(pngHeaderAt, 4) != "IHDR") {
        return std::nullopt;
    }
    return PixelSize{static_cast<int>(bigEndian(bytes, pngWidthAt, 4)),
                     static_cast<int>(bigEndian(bytes, pngWidthAt + 4, 4))};
}

/// Whether a tRNS chunk comes before the pixels, which for RGB is a colour that stands for none.
bool hasColourKey(std::string_view png) {
    constexpr std::size_t chunkFrame = 12;
    for (std::size_t at = pngSignature.size(); at + chunkFrame <= png.size();
         at += chunkFrame + bigEndian(png, at, 4)) {
        const std::string_view type = png.substr(at + 4, 4);
        if (type == "tRNS") {
            return true;
        }
        if (type == "IDAT") {
            return false;
        }
    }
    return false;
}

/// A start-of-frame marker, which holds the size; the other markers from C0 to CF are tables.
bool isFrameStart(std::uint8_t marker) {
    constexpr std::uint8_t huffmanTable = 0xC4;
    constexpr std::uint8_t extension = 0xC8;
    constexpr std::uint8_t arithmeticTable = 0xCC;
    return (marker & 0xF0) == 0xC0 && marker != huffmanTable && marker != extension &&
           marker != arithmeticTable;
}

std::optional<PixelSize> jpegSize(std::string_view bytes) {
    constexpr std::uint8_t startOfScan = 0xDA;
    constexpr std::size_t frameHeaderLength = 9;
    // Each segment is FF, its marker, and a length that counts itself but not the marker.
    for (std::size_t at = jpegStart.size(); at + 4 <= bytes.size();) {
        const auto marker = static_cast<std::uint8_t>(bytes[at + 1]);
        if (static_cast<std::uint8_t>(bytes[at]) != 0xFF || marker == startOfScan) {
            break;
        }
        if (isFrameStart(marker)) {
            if (at + frameHeaderLength > bytes.size()) {
                break;
            }
            // Length, sample precision, then height and width.
            return PixelSize{static_cast<int>(bigEndian(bytes, at + 7, 2)),
                             static_cast<int>(bigEndian(bytes, at + 5, 2))};
        }
        at += 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

/// The header of an MPEG audio frame: sync bits, then no reserved version, layer, rate or bitrate.
bool isMpegFrame(std::string_view bytes, std::size_t at) {
    const std::uint32_t header = bigEndian(bytes, at, 4);
    const std::uint32_t version = header >> 19 & 3;
    const std::uint32_t layer = header >> 17 & 3;
    const std::uint32_t bitrate = header >> 12 & 0xF;
    const std::uint32_t sampleRate = header >> 10 & 3;
    return at + 4 <= bytes.size() && header >> 21 == 0x7FF && version != 1 && layer != 0 &&
           bitrate != 0 && bitrate != 0xF && sampleRate != 3;
}

/// Where the first frame starts, after the ID3 tag if there is one.
std::size_t firstMpegFrame(std::string_view bytes) {
    constexpr std::size_t tagHeader = 10;
    if (!bytes.starts_with("ID3") || bytes.size() < tagHeader) {
        return 0;
    }
    // The size's bytes hold seven bits each.
    std::size_t size = 0;
    for (std::size_t i = 6; i < tagHeader; ++i) {
        size = size << 7 | (static_cast<std::uint8_t>(bytes[i]) & 0x7F);
    }
    return tagHeader + size;
}

} // namespace

std::optional<PixelSize> sizeInHeader(std::string_view bytes) {
    if (bytes.starts_with(pngSignature)) {
        return pngSize(bytes);
    }
    if (bytes.starts_with(jpegStart)) {
        return jpegSize(bytes);
    }
    return std::nullopt;
}

bool mayBeTransparent(std::string_view bytes) {
    if (bytes.starts_with(pngSignature)) {
        return bytes.size() <= pngColourAt ||
               static_cast<std::uint8_t>(bytes[pngColourAt]) != pngRgb || hasColourKey(bytes);
    }
    return !bytes.starts_with(jpegStart);
}

PixelSize checkPicture(std::string_view name, std::string_view bytes) {
    const bool isPng = bytes.starts_with(pngSignature);
    if (!isPng && !bytes.starts_with(jpegStart)) {
        throw Error("{} is not a PNG or JPEG picture", name);
    }
    const std::optional<PixelSize> size = sizeInHeader(bytes);
    if (!size) {
        throw Error("the picture {} has no header", name);
    }
    if (!bytes.ends_with(isPng ? pngEnd : jpegEnd)) {
        throw Error("the picture {} is cut off", name);
    }
    if (size->width < 1 || size->height < 1 || size->width > largestPictureSide ||
        size->height > largestPictureSide) {
        throw Error("the picture {} claims a size of {}x{}", name, size->width, size->height);
    }
    return *size;
}

void checkSound(std::string_view name, std::string_view bytes) {
    if (name.ends_with(".mp3")) {
        if (!isMpegFrame(bytes, firstMpegFrame(bytes))) {
            throw Error("{} is not an MP3 sound", name);
        }
        return;
    }
    // The game would play a cut-off sound as far as it goes, so SDL lets it by unless asked.
    const char* const truncation = SDL_GetHint(SDL_HINT_WAVE_TRUNCATION);
    const std::string lenient = truncation == nullptr ? "" : truncation;
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    const bool whole =
        SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format,
                       &samples, &length) != nullptr;
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, truncation == nullptr ? nullptr : lenient.c_str());
    if (!whole) {
        throw Error("cannot read the sound {}: {}", name, SDL_GetError());
    }
    SDL_FreeWAV(samples);
}

void checkFont(std::string_view name, std::string_view bytes) {
    constexpr std::array<std::uint32_t, 3> kinds{0x0001'0000, 0x4F54'544F /* OTTO */,
                                                 0x7472'7565 /* true */};
    constexpr std::size_t tablesAt = 12;
    constexpr std::size_t tableRecord = 16;
    if (std::ranges::find(kinds, bigEndian(bytes, 0, 4)) == kinds.end() ||
        bytes.size() < tablesAt) {
        throw Error("{} is not a TrueType or OpenType font", name);
    }
    const std::uint32_t tableCount = bigEndian(bytes, 4, 2);
    for (std::size_t record = tablesAt; record < tablesAt + tableCount * tableRecord;
         record += tableRecord) {
        const std::uint64_t end =
            std::uint64_t{bigEndian(bytes, record + 8, 4)} + bigEndian(bytes, record + 12, 4);
        if (record + tableRecord > bytes.size() || end > bytes.size()) {
            throw Error("the font {} is cut off", name);
        }
    }
}

} // namespace flourfling
