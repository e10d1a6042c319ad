#include "png_restarts/restart_points.hpp"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <optional>
#include <span>
#include <vector>

namespace flourfling {
namespace {

constexpr std::string_view signature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::size_t mebibyte = std::size_t{1} << 20;
// As far as the game's reader goes; it also keeps every row and offset well within 32 bits.
constexpr std::uint32_t mostSide = 1 << 14;

enum class Filter : std::uint8_t { none, sub, up, average, paeth };
constexpr std::array everyFilter{Filter::none, Filter::sub, Filter::up, Filter::average,
                                 Filter::paeth};
// They need nothing of the row above, so that a segment can be unfiltered on its own.
constexpr std::array firstRowFilters{Filter::none, Filter::sub};

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

void appendBigEndian(std::string& out, std::size_t value) {
    for (const int shift : {24, 16, 8, 0}) {
        out += static_cast<char>(value >> shift);
    }
}

std::uint32_t crcOf(std::string_view bytes) {
    return static_cast<std::uint32_t>(
        crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

struct Chunk {
    std::string_view type;
    std::string_view data;
};

/// Every chunk up to IEND, their lengths and CRCs checked, so that a damaged file is never
/// rewritten as a sound one.
std::vector<Chunk> chunksOf(std::string_view png) {
    if (!png.starts_with(signature)) {
        throw BrokenPng("it is not a PNG file");
    }
    std::vector<Chunk> chunks;
    for (std::size_t at = signature.size(); chunks.empty() || chunks.back().type != "IEND";) {
        if (png.size() - at < 12 || bigEndianAt(png, at) > png.size() - at - 12) {
            throw BrokenPng("it is cut off before its end");
        }
        const std::size_t length = bigEndianAt(png, at);
        const std::string_view typeAndData = png.substr(at + 4, 4 + length);
        if (crcOf(typeAndData) != bigEndianAt(png, at + 8 + length)) {
            throw BrokenPng("the CRC of a " + std::string(typeAndData.substr(0, 4)) +
                            " chunk is wrong");
        }
        chunks.push_back({typeAndData.substr(0, 4), typeAndData.substr(4)});
        at += 12 + length;
    }
    if (chunks.front().type != "IHDR" || chunks.front().data.size() != 13) {
        throw BrokenPng("it does not start with its header");
    }
    return chunks;
}

struct Layout {
    std::size_t width = 0;
    std::size_t height = 0;
    std::size_t channels = 0;

    [[nodiscard]] std::size_t stride() const { return width * channels; }
    [[nodiscard]] std::size_t filteredSize() const { return (stride() + 1) * height; }
};

/// The layout of the pixels, if the file is of a kind that the game decodes itself.
std::optional<Layout> plainLayout(std::span<const Chunk> chunks) {
    const std::string_view header = chunks.front().data;
    const auto byteAt = [&](std::size_t at) { return static_cast<unsigned char>(header[at]); };
    const std::uint32_t width = bigEndianAt(header, 0);
    const std::uint32_t height = bigEndianAt(header, 4);
    const int colour = byteAt(9);
    const bool plain = byteAt(8) == 8 && (colour == 2 || colour == 6) && byteAt(10) == 0 &&
                       byteAt(11) == 0 && byteAt(12) == 0;
    // A colour key or a palette says what the bytes stand for, and the rewriting would drop it.
    const bool nothingAltersThem = std::ranges::none_of(chunks, [](const Chunk& chunk) {
        const bool critical = (chunk.type[0] & 0x20) == 0;
        return chunk.type == "tRNS" ||
               (critical && chunk.type != "IHDR" && chunk.type != "IDAT" && chunk.type != "IEND");
    });
    if (!plain || !nothingAltersThem || width == 0 || height == 0 || width > mostSide ||
        height > mostSide) {
        return std::nullopt;
    }
    return Layout{width, height, colour == 2 ? 3U : 4U};
}

/// The rows as stored, each its filter byte and then its filtered pixels.
std::vector<std::uint8_t> inflated(std::span<const Chunk> chunks, std::size_t size) {
    std::string compressed;
    for (const Chunk& chunk : chunks) {
        if (chunk.type == "IDAT") {
            compressed += chunk.data;
        }
    }
    std::vector<std::uint8_t> rows(size);
    uLongf length = size;
    if (uncompress(rows.data(), &length, reinterpret_cast<const Bytef*>(compressed.data()),
                   compressed.size()) != Z_OK ||
        length != size) {
        throw BrokenPng("its pixel data is damaged, or not of the size that its header says");
    }
    return rows;
}

/// What the filter subtracts from byte `i` of the row, given the unfiltered bytes to its left and
/// above.
int predicted(Filter filter, std::span<const std::uint8_t> row, std::span<const std::uint8_t> above,
              std::size_t i, std::size_t channels) {
    const int left = i < channels ? 0 : row[i - channels];
    const int up = above[i];
    const int upLeft = i < channels ? 0 : above[i - channels];
    switch (filter) {
    case Filter::none:
        return 0;
    case Filter::sub:
        return left;
    case Filter::up:
        return up;
    case Filter::average:
        return (left + up) / 2;
    case Filter::paeth:
        break;
    }
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left);
    const int toUp = std::abs(guess - up);
    const int toUpLeft = std::abs(guess - upLeft);
    return toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft;
}

/// Undoes every row's filter in place, each against the row above as already undone.
void unfilter(std::span<std::uint8_t> rows, const Layout& layout) {
    const std::size_t stride = layout.stride();
    const std::vector<std::uint8_t> blank(stride);
    std::span<const std::uint8_t> above(blank);
    for (std::size_t y = 0; y < layout.height; ++y) {
        const std::span<std::uint8_t> row = rows.subspan(y * (stride + 1), stride + 1);
        if (row[0] > static_cast<int>(Filter::paeth)) {
            throw BrokenPng("row " + std::to_string(y) + " has an unknown filter");
        }
        const auto filter = static_cast<Filter>(row[0]);
        const std::span<std::uint8_t> pixels = row.subspan(1);
        for (std::size_t i = 0; i < stride; ++i) {
            pixels[i] += predicted(filter, pixels, above, i, layout.channels);
        }
        above = pixels;
    }
}

/// Appends the row's filter byte and filtered pixels, with whichever of `filters` leaves the
/// smallest sum of bytes taken as signed: the usual guess at what deflates best.
void appendFiltered(std::vector<std::uint8_t>& out, std::span<const Filter> filters,
                    std::span<const std::uint8_t> row, std::span<const std::uint8_t> above,
                    std::size_t channels) {
    std::vector<std::uint8_t> best(row.size());
    std::vector<std::uint8_t> trial(row.size());
    Filter bestFilter = filters.front();
    long bestCost = std::numeric_limits<long>::max();
    for (const Filter filter : filters) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            trial[i] =
                static_cast<std::uint8_t>(row[i] - predicted(filter, row, above, i, channels));
        }
        const long cost = std::accumulate(trial.begin(), trial.end(), 0L, [](long sum, auto byte) {
            return sum + std::abs(static_cast<std::int8_t>(byte));
        });
        if (cost < bestCost) {
            bestCost = cost;
            bestFilter = filter;
            std::swap(best, trial);
        }
    }
    out.push_back(static_cast<std::uint8_t>(bestFilter));
    out.insert(out.end(), best.begin(), best.end());
}

/// The one zlib stream of the file, taken a segment at a time.
class Deflater {
public:
    Deflater() {
        constexpr int windowBits = 15;
        constexpr int memoryLevel = 9;
        if (deflateInit2(&stream_, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, memoryLevel,
                         Z_DEFAULT_STRATEGY) != Z_OK) {
            throw std::runtime_error("zlib cannot start");
        }
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
    ~Deflater() { deflateEnd(&stream_); }

    /// Deflates `input` onto the end of `out`, then flushes or finishes as `flush` says.
    void deflate(std::span<std::uint8_t> input, int flush, std::string& out) {
        stream_.next_in = input.data();
        stream_.avail_in = static_cast<uInt>(input.size());
        // Until zlib leaves room unused, which it does only once it has written all it can.
        do {
            const std::size_t written = out.size();
            out.resize(written + mebibyte);
            stream_.next_out = reinterpret_cast<Bytef*>(out.data() + written);
            stream_.avail_out = static_cast<uInt>(mebibyte);
            ::deflate(&stream_, flush);
            out.resize(out.size() - stream_.avail_out);
        } while (stream_.avail_out == 0);
    }

private:
    z_stream stream_{};
};

void appendChunk(std::string& file, std::string_view type, std::string_view data) {
    appendBigEndian(file, data.size());
    const std::size_t start = file.size();
    file += type;
    file += data;
    appendBigEndian(file, crcOf(std::string_view(file).substr(start)));
}

/// The file again, from its header and its unfiltered rows.
std::string encoded(std::string_view header, const Layout& layout,
                    std::span<const std::uint8_t> rows) {
    const std::size_t stride = layout.stride();
    const std::size_t segmentRows = (mebibyte + stride) / (stride + 1);
    const std::vector<std::uint8_t> blank(stride);
    const auto pixelsOf = [&](std::size_t y) { return rows.subspan(y * (stride + 1) + 1, stride); };

    Deflater deflater;
    std::string stream;
    std::string restarts;
    std::vector<std::uint8_t> segment;
    for (std::size_t first = 0; first < layout.height; first += segmentRows) {
        const std::size_t end = std::min(first + segmentRows, layout.height);
        segment.clear();
        for (std::size_t y = first; y < end; ++y) {
            const std::span<const Filter> filters =
                y == first ? std::span<const Filter>(firstRowFilters) : everyFilter;
            appendFiltered(segment, filters, pixelsOf(y),
                           y == 0 ? std::span(blank) : pixelsOf(y - 1), layout.channels);
        }
        deflater.deflate(segment, end == layout.height ? Z_FINISH : Z_FULL_FLUSH, stream);
        if (end < layout.height) {
            appendBigEndian(restarts, end);
            appendBigEndian(restarts, stream.size());
        }
    }

    std::string file(signature);
    appendChunk(file, "IHDR", header);
    appendChunk(file, "flRS", restarts);
    for (std::size_t at = 0; at < stream.size(); at += mebibyte) {
        appendChunk(file, "IDAT", std::string_view(stream).substr(at, mebibyte));
    }
    appendChunk(file, "IEND", "");
    return file;
}

} // namespace

Rewriting withRestartPoints(std::string_view png) {
    const std::vector<Chunk> chunks = chunksOf(png);
    const std::optional<Layout> layout = plainLayout(chunks);
    if (!layout) {
        return {.outcome = Outcome::otherKind};
    }
    if (layout->filteredSize() < 2 * mebibyte) {
        return {.outcome = Outcome::small};
    }
    std::vector<std::uint8_t> rows = inflated(chunks, layout->filteredSize());
    unfilter(rows, *layout);
    return {.outcome = Outcome::rewritten, .bytes = encoded(chunks.front().data, *layout, rows)};
}

} // namespace flourfling
