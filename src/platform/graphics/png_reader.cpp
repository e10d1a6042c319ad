#include "platform/graphics/png_reader.hpp"

#include "platform/core/parallel.hpp"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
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

/// Where a large picture's pixels can be inflated from with no history: the zlib stream was fully
/// flushed just before `row`, which is filtered with no reference to the row above.
struct Restart {
    std::size_t row = 0;
    std::size_t offset = 0;
};

/// What a file holds, as far as this reader is concerned.
struct Chunks {
    Header header;
    /// The zlib stream, all IDAT chunks end to end.
    std::string compressed;
    std::vector<Restart> restarts;
};

/// The art export's own chunk, ancillary, private and unsafe to copy, so that an editor that
/// changes the pixels drops it: for each restart after the first row, the row and the offset in the
/// zlib stream, each a big-endian uint32.
constexpr std::string_view restartsChunk = "flRS";
constexpr std::size_t restartEntry = 8;
constexpr std::size_t zlibHeader = 2;

/// None unless the restarts are in order and inside the picture; the stream is valid without them.
std::vector<Restart> readRestarts(std::string_view data, std::size_t height) {
    std::vector<Restart> restarts;
    if (data.size() % restartEntry != 0) {
        return {};
    }
    // The first stretch starts after the zlib header.
    Restart last{.row = 0, .offset = zlibHeader};
    for (std::size_t at = 0; at < data.size(); at += restartEntry) {
        const Restart restart{bigEndian(data, at), bigEndian(data, at + 4)};
        if (restart.row <= last.row || restart.row >= height || restart.offset <= last.offset) {
            return {};
        }
        restarts.push_back(restart);
        last = restart;
    }
    return restarts;
}

/// A chunk's type is four ASCII letters, whose cases carry its properties.
bool isChunkType(std::string_view type) {
    return std::ranges::all_of(type, [](char letter) {
        return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    });
}

bool isCritical(std::string_view type) {
    return (type[0] & 0x20) == 0;
}

/// Deflate, no preset dictionary, a valid check, and a window that libdeflate's, always the
/// largest, cannot outreach: zlib refuses a match from further back than the header's window, and
/// libdeflate would not notice. Such a window is only ever chosen for pixels that it holds whole.
bool isPlainZlibHeader(std::string_view stream, std::size_t inflatedSize) {
    constexpr unsigned deflateMethod = 8;
    constexpr unsigned largestWindow = 7;
    constexpr unsigned windowShift = 8;
    constexpr unsigned presetDictionary = 0x20;
    constexpr unsigned checkDivisor = 31;
    if (stream.size() < zlibHeader) {
        return false;
    }
    const auto method = static_cast<unsigned char>(stream[0]);
    const auto flags = static_cast<unsigned char>(stream[1]);
    const unsigned window = method >> 4U;
    return (method & 0x0FU) == deflateMethod && window <= largestWindow &&
           (window == largestWindow || inflatedSize <= std::size_t{1} << (window + windowShift)) &&
           (flags & presetDictionary) == 0 && (method << 8U | flags) % checkDivisor == 0;
}

/// A chunk as it lies in the file, and whether its CRC holds.
struct FileChunk {
    std::string_view type;
    std::string_view data;
    bool sound = false;
};

/// The chunk at `at`, which moves past it; nothing if it runs past the end or has no chunk type.
std::optional<FileChunk> chunkAt(std::string_view bytes, std::size_t& at) {
    constexpr std::size_t frame = 12;
    if (bytes.size() - at < frame) {
        return std::nullopt;
    }
    const std::size_t length = bigEndian(bytes, at);
    const std::string_view type = bytes.substr(at + 4, 4);
    if (length > bytes.size() - at - frame || !isChunkType(type)) {
        return std::nullopt;
    }
    const std::string_view typeAndData = bytes.substr(at + 4, 4 + length);
    const bool sound = libdeflate_crc32(0, typeAndData.data(), typeAndData.size()) ==
                       bigEndian(bytes, at + 8 + length);
    at += frame + length;
    return FileChunk{type, typeAndData.substr(4), sound};
}

/// What the reader needs of the chunks, once IEND has come.
std::optional<Chunks> finished(const Header& header, std::string& compressed,
                               std::string_view restarts) {
    const auto height = static_cast<std::size_t>(header.height);
    const std::size_t inflatedSize =
        (static_cast<std::size_t>(header.width * header.channels) + 1) * height;
    if (!isPlainZlibHeader(compressed, inflatedSize)) {
        return std::nullopt;
    }
    std::vector<Restart> points = readRestarts(restarts, height);
    if (!points.empty() && points.back().offset >= compressed.size()) {
        points.clear();
    }
    return Chunks{header, std::move(compressed), std::move(points)};
}

/// The header and the compressed pixels, or nothing if the file is broken as libpng sees it, or
/// holds anything that would change how the pixels are read, such as a palette or a transparent
/// colour. Like libpng, it passes over an ancillary chunk whose CRC is wrong, restarts included.
std::optional<Chunks> readChunks(std::string_view bytes) {
    if (!bytes.starts_with(signature)) {
        return std::nullopt;
    }
    std::optional<Header> header;
    std::string compressed;
    std::string_view restarts;
    std::string_view previous;
    bool idatsEnded = false;
    std::size_t at = signature.size();
    while (const std::optional<FileChunk> chunk = chunkAt(bytes, at)) {
        const std::string_view type = chunk->type;
        // libpng wants the header first, whatever the chunk.
        if ((!chunk->sound && isCritical(type)) || (!header && type != "IHDR")) {
            return std::nullopt;
        }
        idatsEnded = idatsEnded || (previous == "IDAT" && type != "IDAT");
        previous = type;
        if (!chunk->sound) {
            continue;
        }
        if (type == "IHDR") {
            header = !header && chunk->data.size() == headerLength ? plainHeader(chunk->data)
                                                                   : std::nullopt;
        } else if (type == "IEND") {
            return finished(*header, compressed, restarts);
        } else if (type == restartsChunk) {
            restarts = chunk->data;
        } else if (type == "IDAT" && !idatsEnded) {
            compressed.append(chunk->data);
        } else if (type == "tRNS" || isCritical(type)) {
            // IDAT out of place, a critical chunk other than the above, or a colour key.
            return std::nullopt;
        }
        if (!header) {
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

using Decompressor = std::unique_ptr<libdeflate_decompressor, DecompressorDeleter>;

/// Undoes the filters of `count` rows of `filtered`, each `stride` bytes after its filter byte,
/// and packs them into `out` from `firstRow`. The first row's filter may look at the row above
/// only where `above` is given. Returns the alpha of all the pixels ANDed, or nothing if a filter
/// is unknown.
std::optional<std::uint32_t> unfilterRows(std::span<std::uint8_t> filtered, std::size_t firstRow,
                                          std::size_t count, std::size_t channels,
                                          std::span<const std::uint8_t> above,
                                          const ArgbPixels& out) {
    const std::size_t stride = filtered.size() / count - 1;
    std::uint32_t allAlpha = channelMax;
    for (std::size_t y = 0; y < count; ++y) {
        const std::span row = filtered.subspan(y * (stride + 1), stride + 1);
        const std::span pixels = row.subspan(1);
        const auto filter = static_cast<Filter>(row[0]);
        if (above.empty() && filter != Filter::none && filter != Filter::sub) {
            return std::nullopt;
        }
        if (!unfilter(filter, pixels, above, channels)) {
            return std::nullopt;
        }
        const std::span outRow = out.row(static_cast<int>(firstRow + y));
        allAlpha &= channels == 4 ? packRow<4>(pixels, outRow) : packRow<3>(pixels, outRow);
        above = pixels;
    }
    return allAlpha;
}

/// Where the pixels go, asked for once, by whichever core needs it first.
class Target {
public:
    Target(const PixelsFor& into, PixelSize size) : into_(into), size_(size) {}

    ArgbPixels get() {
        const std::scoped_lock lock(mutex_);
        if (!pixels_) {
            pixels_ = into_(size_);
        }
        return *pixels_;
    }

private:
    const PixelsFor& into_;
    PixelSize size_;
    std::mutex mutex_;
    std::optional<ArgbPixels> pixels_;
};

/// One stream, one core: what every picture without restarts takes.
std::optional<std::uint32_t> readInOneGo(const Chunks& chunks, Target& target) {
    const auto channels = static_cast<std::size_t>(chunks.header.channels);
    const std::size_t stride = static_cast<std::size_t>(chunks.header.width) * channels;
    const auto height = static_cast<std::size_t>(chunks.header.height);
    const std::size_t size = (stride + 1) * height;
    // libdeflate inflates about three times as fast as zlib, but only all at once. Not cleared
    // first, as a vector would be: the inflating writes every byte.
    const auto rows =
        std::make_unique_for_overwrite<std::uint8_t[]>(size); // NOLINT(modernize-avoid-c-arrays)
    const Decompressor decompressor(libdeflate_alloc_decompressor());
    std::size_t inflated = 0;
    if (!decompressor ||
        libdeflate_zlib_decompress(decompressor.get(), chunks.compressed.data(),
                                   chunks.compressed.size(), rows.get(), size,
                                   &inflated) != LIBDEFLATE_SUCCESS ||
        inflated != size) {
        return std::nullopt;
    }
    const std::vector<std::uint8_t> blank(stride);
    return unfilterRows({rows.get(), size}, 0, height, channels, blank, target.get());
}

/// Inflates one stretch of raw deflate, from no history, into exactly `out`, using every byte. A
/// full flush leaves the stream between two blocks, so an empty final block after any stretch but
/// the last makes it a stream of its own.
bool inflateStretch(std::string_view stretch, std::span<std::uint8_t> out, bool isLast) {
    constexpr std::string_view finalBlock("\x03\x00", 2);
    std::string ended;
    std::string_view in = stretch;
    if (!isLast) {
        ended.reserve(stretch.size() + finalBlock.size());
        ended.append(stretch).append(finalBlock);
        in = ended;
    }
    const Decompressor decompressor(libdeflate_alloc_decompressor());
    std::size_t used = 0;
    return decompressor &&
           libdeflate_deflate_decompress_ex(decompressor.get(), in.data(), in.size(), out.data(),
                                            out.size(), &used, nullptr) == LIBDEFLATE_SUCCESS &&
           used == in.size();
}

/// Each stretch between restarts inflated and unfiltered on a core of its own, for the largest
/// backdrops, which would hold a scene change up on one core. The stream's checksum is made from
/// the stretches' own.
std::optional<std::uint32_t> readAcrossCores(const Chunks& chunks, Target& target) {
    constexpr std::size_t adlerLength = 4;
    const std::string_view stream = chunks.compressed;
    std::vector<Restart> starts{{0, zlibHeader}};
    starts.insert(starts.end(), chunks.restarts.begin(), chunks.restarts.end());
    // The last stretch ends before the stream's checksum.
    if (stream.size() < starts.back().offset + adlerLength) {
        return std::nullopt;
    }
    const auto height = static_cast<std::size_t>(chunks.header.height);
    const auto channels = static_cast<std::size_t>(chunks.header.channels);
    const std::size_t rowBytes = static_cast<std::size_t>(chunks.header.width) * channels + 1;

    struct Stretch {
        std::optional<std::uint32_t> allAlpha;
        std::uint32_t adler = 0;
        std::size_t length = 0;
    };
    std::vector<Stretch> stretches(starts.size());
    inParallel(static_cast<int>(starts.size()), [&](int index) {
        const auto at = static_cast<std::size_t>(index);
        const bool isLast = at + 1 == starts.size();
        const std::size_t rows = (isLast ? height : starts[at + 1].row) - starts[at].row;
        const std::size_t end = isLast ? stream.size() - adlerLength : starts[at + 1].offset;
        Stretch& stretch = stretches[at];
        stretch.length = rows * rowBytes;
        // Not cleared first: the inflating writes every byte.
        const auto filtered =
            std::make_unique_for_overwrite<std::uint8_t[]>(stretch.length); // NOLINT
        if (!inflateStretch(stream.substr(starts[at].offset, end - starts[at].offset),
                            {filtered.get(), stretch.length}, isLast)) {
            return;
        }
        // libdeflate's sum runs several times as fast as zlib's.
        stretch.adler = libdeflate_adler32(1, filtered.get(), stretch.length);
        stretch.allAlpha = unfilterRows({filtered.get(), stretch.length}, starts[at].row, rows,
                                        channels, {}, target.get());
    });

    std::uint32_t allAlpha = channelMax;
    uLong adler = adler32(0, nullptr, 0);
    for (const Stretch& stretch : stretches) {
        if (!stretch.allAlpha) {
            return std::nullopt;
        }
        allAlpha &= *stretch.allAlpha;
        adler = adler32_combine(adler, stretch.adler, static_cast<z_off_t>(stretch.length));
    }
    return adler == bigEndian(stream, stream.size() - adlerLength) ? std::optional(allAlpha)
                                                                   : std::nullopt;
}

} // namespace

PngDecoding readPlainPng(std::string_view bytes, const PixelsFor& into, bool& opaque) {
    const std::optional<Chunks> chunks = readChunks(bytes);
    if (!chunks) {
        return PngDecoding::notPlain;
    }
    Target target(into, {chunks->header.width, chunks->header.height});
    std::optional<std::uint32_t> allAlpha;
    PngDecoding decoding = PngDecoding::acrossCores;
    if (!chunks->restarts.empty()) {
        allAlpha = readAcrossCores(*chunks, target);
    }
    if (!allAlpha) {
        // Restarts that do not hold are no reason to refuse a stream that may.
        decoding = PngDecoding::inOneGo;
        allAlpha = readInOneGo(*chunks, target);
    }
    opaque = allAlpha == channelMax;
    return allAlpha ? decoding : PngDecoding::notPlain;
}

} // namespace flourfling
