/*
 * Checks the tool that adds restart points to large PNG files, so that their pixel data can be
 * inflated in separate segments. Pictures made here are packed into PNG files by hand, rewritten
 * by the tool, taken apart chunk by chunk and decoded by the game's reader, whose pixels must
 * equal the source. Further tests cover files the tool leaves alone or refuses, and the shipped
 * assets. The helpers build on each other: chunks from big-endian numbers and checksums, files
 * from chunks.
 */
#include "platform/core/resources.hpp"
#include "platform/graphics/png_reader.hpp"
#include "png_restarts/restart_points.hpp"
#include "support/files.hpp"

#include <gmock/gmock.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace flourfling {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::size_t mebibyte = std::size_t{1} << 20;

// Four bytes, the highest first, as PNG stores its numbers: 583 becomes 0, 0, 2, 71. Bits above
// the 32nd are dropped.
std::string bigEndian(std::size_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

// Needs four bytes from `at` on, as the view's index is not checked. The cast to unsigned char
// keeps a byte of 128 or more from spreading its sign over the higher bits.
std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

std::uint32_t crcOf(std::string_view bytes) {
    return static_cast<std::uint32_t>(
        crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

// The length counts the data alone, but the checksum covers the type as well. An empty chunk thus
// takes 12 bytes.
std::string chunk(std::string_view type, std::string_view data) {
    const std::string body = std::string(type) + std::string(data);
    return bigEndian(data.size()) + body + bigEndian(crcOf(body));
}

/// A picture made here, in the channels of its PNG file.
struct Picture {
    std::size_t width = 0;
    std::size_t height = 0;
    // 3 for RGB or 4 for RGBA; the header declares anything but 4 as RGB.
    std::size_t channels = 3;
    // Rows from the top down, without filter bytes, each width * channels long.
    std::vector<std::uint8_t> bytes;

    /// Smooth slopes broken by speckles, so that every filter wins on some rows.
    static Picture made(std::size_t width, std::size_t height, std::size_t channels) {
        Picture picture{width, height, channels, {}};
        // A fixed seed gives the same picture on each run, so the expected restart rows and
        // outcomes hold.
        std::uint32_t seed = 12345;
        for (std::size_t y = 0; y < height; ++y) {
            for (std::size_t x = 0; x < width; ++x) {
                seed = seed * 1'103'515'245 + 12345;
                // Of every 120 rows the first 40 get strong speckles of 0 to 255, and the other 80
                // faint ones of 0 to 3.
                const std::size_t speckle = (y / 40 % 3 == 0) ? seed >> 24 : seed >> 30;
                for (std::size_t channel = 0; channel < channels; ++channel) {
                    const std::size_t slope = x * (channel + 1) / 3 + y * y / 200 + x * y / 500;
                    picture.bytes.push_back(static_cast<std::uint8_t>(slope + speckle));
                }
            }
        }
        return picture;
    }

    // The 13 bytes of IHDR. Another depth or interlace changes only what is declared, not the
    // pixel data, which is enough for files that are to be turned down by their kind.
    [[nodiscard]] std::string header(int depth = 8, int interlace = 0) const {
        return bigEndian(width) + bigEndian(height) +
               std::string{static_cast<char>(depth), static_cast<char>(channels == 4 ? 6 : 2), 0, 0,
                           static_cast<char>(interlace)};
    }

    /// Its first rows, all filtered None and deflated, as a plain PNG holds them.
    [[nodiscard]] std::string compressed(std::size_t rows) const {
        std::string filtered;
        const std::size_t stride = width * channels;
        for (std::size_t y = 0; y < rows; ++y) {
            // The filter byte that precedes each row, where 0 stands for None.
            filtered += '\0';
            filtered.append(bytes.begin() + static_cast<std::ptrdiff_t>(y * stride),
                            bytes.begin() + static_cast<std::ptrdiff_t>((y + 1) * stride));
        }
        // compressBound gives the worst case, so compress cannot run out of room. `length` goes in
        // as the room there is and comes out as the bytes used.
        std::string out(compressBound(filtered.size()), '\0');
        uLongf length = out.size();
        compress(reinterpret_cast<Bytef*>(out.data()), &length,
                 reinterpret_cast<const Bytef*>(filtered.data()), filtered.size());
        out.resize(length);
        return out;
    }

    [[nodiscard]] std::string png() const {
        return png(header(), {chunk("IDAT", compressed(height))});
    }

    // The chunks go between IHDR and IEND in the order given, so a test can put a tRNS before the
    // pixel data.
    static std::string png(std::string_view header, std::initializer_list<std::string> chunks) {
        std::string file = std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header);
        for (const std::string& more : chunks) {
            file += more;
        }
        return file + chunk("IEND", "");
    }

    /// As the game's reader gives it.
    [[nodiscard]] std::vector<std::uint32_t> argb() const {
        std::vector<std::uint32_t> pixels;
        for (std::size_t at = 0; at < bytes.size(); at += channels) {
            // RGB has no alpha of its own and counts as opaque: red 1, green 2, blue 3 gives
            // 0xFF010203.
            const std::uint32_t alpha = channels == 4 ? bytes[at + 3] : 0xFF;
            pixels.push_back(alpha << 24 | std::uint32_t{bytes[at]} << 16 |
                             std::uint32_t{bytes[at + 1]} << 8 | bytes[at + 2]);
        }
        return pixels;
    }
};

// Also checks which way the reader took, since the right pixels alone would not show that the
// restart points were used.
std::vector<std::uint32_t> decoded(std::string_view png,
                                   PngDecoding expected = PngDecoding::acrossCores) {
    std::vector<std::uint32_t> pixels;
    bool opaque = false;
    const PngDecoding decoding = readPlainPng(
        png,
        [&](PixelSize size) {
            // The size is known only once the reader calls back, so the memory is made here. It
            // must stay in place until the reader returns.
            pixels.resize(static_cast<std::size_t>(size.width) *
                          static_cast<std::size_t>(size.height));
            return ArgbPixels{pixels.data(), size, size.width};
        },
        opaque);
    EXPECT_EQ(decoding, expected);
    return pixels;
}

std::string rawInflated(std::string_view deflated, std::size_t most) {
    std::string in(deflated);
    // One byte more than expected, so that a segment holding too much comes out longer and fails
    // the comparison instead of being cut to fit.
    std::string out(most + 1, '\0');
    z_stream stream{};
    // Negative window bits mean raw deflate data, as a segment cut from the middle of a stream has
    // neither zlib's header nor its checksum.
    inflateInit2(&stream, -MAX_WBITS);
    stream.next_in = reinterpret_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_SYNC_FLUSH);
    out.resize(stream.total_out);
    inflateEnd(&stream);
    // A segment before the last has no final block and ends with Z_OK; the last gives
    // Z_STREAM_END. One that refers to bytes before its start fails, and the text returned then
    // matches no segment.
    return result == Z_OK || result == Z_STREAM_END ? out : "inflating failed";
}

/// Checks that every restart point of the file starts its segment afresh, and gives their rows,
/// the first segment's left out as the file does.
std::vector<std::uint32_t> restartRows(std::string_view png) {
    std::vector<std::string> types;
    std::string header;
    std::string restarts;
    std::string stream;
    // Starts after the 8 bytes of the signature.
    for (std::size_t at = 8; at < png.size();) {
        const std::size_t length = bigEndianAt(png, at);
        const std::string_view typeAndData = png.substr(at + 4, 4 + length);
        EXPECT_EQ(crcOf(typeAndData), bigEndianAt(png, at + 8 + length));
        const std::string type(typeAndData.substr(0, 4));
        const std::string_view data = typeAndData.substr(4);
        if (type == "IHDR") {
            header = data;
        } else if (type == "flRS") {
            restarts = data;
        } else if (type == "IDAT") {
            // One zlib stream may run over several IDAT chunks, and the restart offsets count
            // within the joined stream.
            stream += data;
        }
        // Chunks of one type in a row are noted once, so any number of IDATs passes if nothing
        // stands between them.
        if (types.empty() || types.back() != type) {
            types.push_back(type);
        }
        at += 12 + length;
    }
    EXPECT_THAT(types, ElementsAre("IHDR", "flRS", "IDAT", "IEND"));

    // Width times channels plus the filter byte, as in 600 * 3 + 1 = 1801. Byte 9 of the header is
    // the colour type, and 6 is RGBA.
    const std::size_t rowSize = bigEndianAt(header, 0) * (header[9] == 6 ? 4 : 3) + 1;
    std::string filtered(rowSize * bigEndianAt(header, 4), '\0');
    uLongf length = filtered.size();
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(filtered.data()), &length,
                         reinterpret_cast<const Bytef*>(stream.data()), stream.size()),
              Z_OK);

    // The first segment starts after the two bytes of zlib's header; the last ends before its
    // four of checksum.
    std::vector<std::pair<std::size_t, std::size_t>> starts{{0, 2}};
    std::vector<std::uint32_t> rows;
    // Each entry is 8 bytes: the row a segment starts with, then its offset in the stream.
    for (std::size_t at = 0; at + 8 <= restarts.size(); at += 8) {
        rows.push_back(bigEndianAt(restarts, at));
        starts.emplace_back(rows.back(), bigEndianAt(restarts, at + 4));
    }
    starts.emplace_back(filtered.size() / rowSize, stream.size() - 4);
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
        const auto [row, offset] = starts[i];
        const auto [nextRow, nextOffset] = starts[i + 1];
        // Rows and offsets must both rise. The lengths below are unsigned and would wrap round
        // otherwise, so the loop ends at the first fault.
        if (row >= nextRow || offset >= nextOffset || nextOffset > stream.size()) {
            ADD_FAILURE() << "the restart points go back at row " << row;
            break;
        }
        const std::string_view segment =
            std::string_view(filtered).substr(row * rowSize, (nextRow - row) * rowSize);
        // Only None and Sub, 0 and 1, do without the row above, which here belongs to another
        // segment.
        EXPECT_LE(segment[0], 1) << "the filter of row " << row;
        // Compared whole, as a megabyte of differences would bury the failure.
        EXPECT_TRUE(rawInflated(std::string_view(stream).substr(offset, nextOffset - offset),
                                segment.size()) == segment)
            << "the segment from row " << row;
    }
    return rows;
}

TEST(PngRestartsTest, ALargePictureIsCutIntoSegmentsThatInflateAlone) {
    struct Case {
        std::string_view kind;
        Picture picture;
        std::vector<std::uint32_t> rows;
    };
    // Segments of ceil(1 MiB / 1801) = 583 rows, and of ceil(1 MiB / 2001) = 525.
    const std::vector<Case> cases{
        {"RGB", Picture::made(600, 1500, 3), {583, 1166}},
        {"RGBA", Picture::made(500, 1300, 4), {525, 1050}},
    };
    for (const auto& [kind, picture, rows] : cases) {
        SCOPED_TRACE(kind);
        const Rewriting rewriting = withRestartPoints(picture.png());
        ASSERT_EQ(rewriting.outcome, Outcome::rewritten);
        EXPECT_EQ(restartRows(rewriting.bytes), rows);
        EXPECT_EQ(decoded(rewriting.bytes), picture.argb());
        // Its own output is read back to the same pixels, so nothing changes.
        EXPECT_EQ(withRestartPoints(rewriting.bytes).bytes, rewriting.bytes);
    }
}

TEST(PngRestartsTest, OtherFilesAreLeftAloneOrRefused) {
    const Picture small = Picture::made(300, 200, 4);
    // Its 2101 * 1000 filtered bytes are just over 2 MiB, so the tRNS and not the size is what
    // leaves it alone below.
    const Picture large = Picture::made(700, 1000, 3);
    std::string wrongCrc = small.png();
    // The signature takes 8 bytes, the IHDR chunk 25, and the IDAT's length and type 8, so the
    // data starts at byte 41.
    wrongCrc[50] ^= 1; // in the pixel data
    const std::string tRns = chunk("tRNS", std::string(6, '\0'));
    const std::string idat = chunk("IDAT", small.compressed(small.height));

    const std::vector<std::pair<std::string, Outcome>> leftAlone{
        {small.png(), Outcome::small},
        {Picture::png(small.header(16), {idat}), Outcome::otherKind},
        {Picture::png(small.header(8, 1), {idat}), Outcome::otherKind},
        {Picture::png(large.header(), {tRns, chunk("IDAT", large.compressed(large.height))}),
         Outcome::otherKind},
    };
    for (const auto& [png, outcome] : leftAlone) {
        EXPECT_EQ(withRestartPoints(png).outcome, outcome);
    }

    const std::vector<std::pair<std::string, std::string_view>> refused{
        {"GIF89a", "not a PNG"},
        {small.png().substr(0, 5000), "cut off"},
        {wrongCrc, "CRC"},
        {Picture::png(large.header(), {chunk("IDAT", large.compressed(large.height - 1))}),
         "pixel data"},
    };
    for (const auto& [png, why] : refused) {
        try {
            withRestartPoints(png);
            // Reached only if nothing was thrown. An exception of another type passes the handler
            // and fails the test as well.
            ADD_FAILURE() << "taken: " << why;
        } catch (const BrokenPng& fault) {
            EXPECT_THAT(fault.what(), HasSubstr(why));
        }
    }
}

// A picture exported without the tool would load on one core only, and nothing else would say so.
TEST(PngRestartsTest, EveryLargeShippedPngHasSoundRestartPoints) {
    int large = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sourceFile("assets"))) {
        if (entry.path().extension() != ".png") {
            continue;
        }
        const std::string png = readFile(entry.path()).value();
        // The colour type is byte 9 of the header, whose data starts at byte 16 of the file, after
        // the signature and the chunk's length and type.
        const std::size_t channels = png[25] == 6 ? 4 : 3;
        if ((bigEndianAt(png, 16) * channels + 1) * bigEndianAt(png, 20) >= 2 * mebibyte) {
            SCOPED_TRACE(entry.path().string());
            restartRows(png);
            ++large;
        }
    }
    // Keeps the test from passing because it found no large picture at all.
    EXPECT_GT(large, 0);
}

} // namespace
} // namespace flourfling
