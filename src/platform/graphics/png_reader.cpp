#include "platform/graphics/png_reader.hpp"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace flourfling {
namespace {

constexpr std::string_view signature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::size_t headerLength = 13;
constexpr int colourRgb = 2;
constexpr int colourRgba = 6;
constexpr int alphaShift = 24;
constexpr std::uint32_t channelMax = 0xFF;

enum class Filter : std::uint8_t { none, sub, up, average, paeth };

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

struct Header {
    int width = 0;
    int height = 0;
    int channels = 0;
};

/// The header, if it is one that this reader knows.
std::optional<Header> plainHeader(std::string_view data) {
    constexpr int mostSide = 1 << 14;
    const auto byteAt = [&](std::size_t at) { return static_cast<unsigned char>(data[at]); };
    const std::uint32_t width = bigEndian(data, 0);
    const std::uint32_t height = bigEndian(data, 4);
    const int depth = byteAt(8);
    const int colour = byteAt(9);
    const bool plain = byteAt(10) == 0 && byteAt(11) == 0 && byteAt(12) == 0;
    if (width == 0 || height == 0 || width > mostSide || height > mostSide || depth != 8 ||
        (colour != colourRgb && colour != colourRgba) || !plain) {
        return std::nullopt;
    }
    return Header{static_cast<int>(width), static_cast<int>(height), colour == colourRgb ? 3 : 4};
}

/// The header and the compressed pixels, or nothing if the file holds anything that would change
/// how they are read, such as a palette or a transparent colour.
std::optional<std::pair<Header, std::string>> readChunks(std::string_view bytes) {
    if (!bytes.starts_with(signature)) {
        return std::nullopt;
    }
    std::optional<Header> header;
    std::string compressed;
    for (std::size_t at = signature.size(); at + 12 <= bytes.size();) {
        const std::size_t length = bigEndian(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > bytes.size() - at - 12) {
            return std::nullopt;
        }
        const std::string_view data = bytes.substr(at + 8, length);
        at += 12 + length;
        if (type == "IHDR") {
            header = length == headerLength ? plainHeader(data) : std::nullopt;
            if (!header) {
                return std::nullopt;
            }
        } else if (type == "IDAT") {
            compressed.append(data);
        } else if (type == "IEND") {
            return header ? std::optional(std::pair{*header, std::move(compressed)}) : std::nullopt;
        } else if (type == "tRNS" || (type[0] & 0x20) == 0) {
            // A critical chunk other than the above, or a colour key.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

/// Without branches: which of the three wins is as good as random along a row of a painting.
int paeth(int left, int up, int upLeft) {
    const int toLeft = std::abs(up - upLeft);
    const int toUp = std::abs(left - upLeft);
    const int toUpLeft = std::abs(left + up - 2 * upLeft);
    const int upOrUpLeft = toUp <= toUpLeft ? up : upLeft;
    return toLeft <= std::min(toUp, toUpLeft) ? left : upOrUpLeft;
}

/// The pixel to the left and its neighbour above are kept in registers, rather than read back
/// from the row just written; with the channels known, their chains run side by side.
template <std::size_t Channels>
void unfilterPaeth(std::span<std::uint8_t> row, std::span<const std::uint8_t> above) {
    std::array<int, Channels> left{};
    std::array<int, Channels> upLeft{};
    for (std::size_t i = 0; i < row.size(); i += Channels) {
        for (std::size_t channel = 0; channel < Channels; ++channel) {
            const int up = above[i + channel];
            const auto value = static_cast<std::uint8_t>(row[i + channel] +
                                                         paeth(left[channel], up, upLeft[channel]));
            row[i + channel] = value;
            left[channel] = value;
            upLeft[channel] = up;
        }
    }
}

/// Undoes a row's filter in place, from the row above, already undone.
bool unfilter(Filter filter, std::span<std::uint8_t> row, std::span<const std::uint8_t> above,
              std::size_t channels) {
    const std::size_t size = row.size();
    switch (filter) {
    case Filter::none:
        return true;
    case Filter::sub:
        for (std::size_t i = channels; i < size; ++i) {
            row[i] = static_cast<std::uint8_t>(row[i] + row[i - channels]);
        }
        return true;
    case Filter::up:
        for (std::size_t i = 0; i < size; ++i) {
            row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
        }
        return true;
    case Filter::average:
        for (std::size_t i = 0; i < size; ++i) {
            const int left = i < channels ? 0 : row[i - channels];
            row[i] = static_cast<std::uint8_t>(row[i] + (left + above[i]) / 2);
        }
        return true;
    case Filter::paeth:
        if (channels == 4) {
            unfilterPaeth<4>(row, above);
        } else {
            unfilterPaeth<3>(row, above);
        }
        return true;
    }
    return false;
}

template <std::size_t Channels>
std::uint32_t packRow(std::span<const std::uint8_t> row, std::span<std::uint32_t> out) {
    std::uint32_t allAlpha = channelMax;
    const std::uint8_t* in = row.data();
    for (std::uint32_t& pixel : out) {
        const std::uint32_t alpha = Channels == 4 ? in[3] : channelMax;
        allAlpha &= alpha;
        pixel =
            alpha << alphaShift | std::uint32_t{in[0]} << 16 | std::uint32_t{in[1]} << 8 | in[2];
        in += Channels;
    }
    return allAlpha;
}

struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* decompressor) const {
        libdeflate_free_decompressor(decompressor);
    }
};

} // namespace

bool readPlainPng(std::string_view bytes, const PixelsFor& into, bool& opaque) {
    const auto chunks = readChunks(bytes);
    if (!chunks) {
        return false;
    }
    const auto& [header, compressed] = *chunks;
    const auto channels = static_cast<std::size_t>(header.channels);
    const std::size_t stride = static_cast<std::size_t>(header.width) * channels;
    const auto height = static_cast<std::size_t>(header.height);

    // libdeflate inflates about three times as fast as zlib, but only all at once.
    const std::size_t size = (stride + 1) * height;
    // Not cleared first, as a vector would be: the inflating writes every byte.
    const auto rows =
        std::make_unique_for_overwrite<std::uint8_t[]>(size); // NOLINT(modernize-avoid-c-arrays)
    const std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor(
        libdeflate_alloc_decompressor());
    std::size_t inflated = 0;
    if (!decompressor ||
        libdeflate_zlib_decompress(decompressor.get(), compressed.data(), compressed.size(),
                                   rows.get(), size, &inflated) != LIBDEFLATE_SUCCESS ||
        inflated != size) {
        return false;
    }

    const ArgbPixels out = into({header.width, header.height});
    const std::vector<std::uint8_t> blank(stride);
    std::span<const std::uint8_t> above(blank);
    std::uint32_t allAlpha = channelMax;
    for (std::size_t y = 0; y < height; ++y) {
        const std::span row(rows.get() + y * (stride + 1), stride + 1);
        const std::span pixels = row.subspan(1);
        if (!unfilter(static_cast<Filter>(row[0]), pixels, above, channels)) {
            return false;
        }
        const std::span outRow = out.row(static_cast<int>(y));
        allAlpha &= channels == 4 ? packRow<4>(pixels, outRow) : packRow<3>(pixels, outRow);
        above = pixels;
    }
    opaque = allAlpha == channelMax;
    return true;
}

} // namespace flourfling
