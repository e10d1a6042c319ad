/*
 * Checks how pictures are found, decoded and kept at the density that suits the output. Small PNG
 * and JPEG files are built in memory, some with deliberate faults, and the decoders' pixels are
 * compared with the source pixels or with what SDL_image makes of the same bytes. For PNG the
 * tests also check which way the reader took: across cores, in one go, or not at all. The tests of
 * Pictures work on temporary resource folders, with a software renderer or a window on SDL's dummy
 * driver.
 */
#include "harness/temp_folder.hpp"
#include "platform/core/sdl.hpp"
#include "platform/graphics/jpeg_reader.hpp"
#include "platform/graphics/picture_workers.hpp"
#include "platform/graphics/pictures.hpp"
#include "platform/graphics/png_reader.hpp"
#include "support/files.hpp"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <cstdio>
// After <cstdio>, which it needs and does not include.
#include <jpeglib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>

namespace flourfling {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

TEST(PicturesTest, TheDoubleLiesBesideItsPicture) {
    // The last path has a dot in its folder and none in its file name, so the suffix belongs at
    // the very end and not before the folder's dot.
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"assets/fork.png", "assets/fork@2x.png"},
        {"assets/tutorials/tutorial01.jpg", "assets/tutorials/tutorial01@2x.jpg"},
        {"assets/v1.2/plain", "assets/v1.2/plain@2x"},
    };
    for (const auto& [path, twice] : cases) {
        EXPECT_EQ(doubleOf(path), twice);
    }
}

/// A resource folder that holds fork.png and whatever is put beside it as its double.
struct ForkFolder {
    explicit ForkFolder(std::string_view twice) {
        fs::create_directories(folder.path() / "assets");
        fs::copy_file(sourceFile("assets/fork.png"), folder.path() / "assets/fork.png");
        // An empty string means that no double is written at all, rather than an empty file; the
        // test of missing doubles relies on this.
        if (!twice.empty()) {
            writeFile(folder.path() / "assets/fork@2x.png", twice);
        }
    }

    TempFolder folder;
    // Declared after folder, whose path it is made from.
    Resources resources{folder.path()};
};

TEST(PicturesTest, APictureHasItsSizeInPointsFromEitherSet) {
    const ForkFolder fork(readFile(sourceFile("assets/fork@2x.png")).value());
    // The density changes with the output, but the size stays 120 by 300 points: the double has
    // twice the pixels for the same points.
    for (const auto& [output, density] : {std::pair{PixelSize{1366, 768}, 1},
                                          {PixelSize{1920, 1080}, 2},
                                          {PixelSize{2560, 1440}, 2}}) {
        const Renderer renderer(output);
        Pictures pictures(fork.resources, renderer);
        const Picture picture = pictures.load("assets/fork.png");
        EXPECT_EQ(picture->density, density) << output.width;
        EXPECT_EQ(toVec2(picture->size), (Vec2{120, 300})) << output.width;
    }
}

/// A window that needs no display, resized as a desktop would resize it.
struct DummyWindow {
    explicit DummyWindow(PixelSize size) {
        // The hint must be set before the video subsystem starts, as SDL chooses its driver then.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw Error("no dummy video: {}", SDL_GetError());
        }
        window = owned(SDL_CreateWindow("", 0, 0, size.width, size.height, SDL_WINDOW_RESIZABLE),
                       "open a window");
    }

    void resize(PixelSize size) const { SDL_SetWindowSize(window.get(), size.width, size.height); }

    // Declared before window, so that the window is destroyed first and the guard last. The guard
    // also exists before the constructor's body runs, and so is destroyed even when that body
    // throws.
    LibraryGuard video{SDL_Quit};
    Sdl<SDL_Window> window;
};

TEST(PicturesTest, APictureInUseTakesTheOtherSetWhenTheOutputCrossesItsThreshold) {
    const ForkFolder fork(readFile(sourceFile("assets/fork@2x.png")).value());
    fs::copy_file(fork.folder.path() / "assets/fork.png", fork.folder.path() / "assets/spoon.png");
    fs::copy_file(fork.folder.path() / "assets/fork@2x.png",
                  fork.folder.path() / "assets/spoon@2x.png");
    const DummyWindow window({1280, 720});
    const Renderer renderer(*window.window, DrawingPath::software);
    Pictures pictures(fork.resources, renderer);
    // The fork is held for the whole test while the spoon's picture is dropped at once, so only
    // the fork is in use when the density changes.
    const Picture shown = pictures.load("assets/fork.png");
    pictures.load("assets/spoon.png");
    pictures.finishLoading();

    struct Step {
        PixelSize output;
        int density;
        /// Counting the two of the launch. Nothing decodes the spoon again, which nothing shows.
        std::size_t decodedSoFar;
    };
    // The first size keeps density 1, so the count stays at the launch's two. Each later size
    // crosses the threshold and adds one decoding, the fork's; a second for the spoon would make
    // it 4 at the second step instead of 3.
    for (const auto& [output, density, decodedSoFar] : std::vector<Step>{
             {{1366, 768}, 1, 2},
             {{1920, 1080}, 2, 3},
             {{1280, 720}, 1, 4},
             {{2560, 1440}, 2, 5},
         }) {
        window.resize(output);
        // Asked before matchDensity has run, while the picture still has the density of the step
        // before.
        EXPECT_EQ(pictures.isStale(), shown->density != density) << output.width;
        // Each call may do a part of the work, so it is repeated until it reports that nothing is
        // left.
        while (pictures.matchDensity()) {
        }
        EXPECT_FALSE(pictures.isStale()) << output.width;
        int pixelWidth = 0;
        // The texture itself is measured, as the density field alone would not show that the
        // pixels were replaced: 120 wide at density 1 and 240 at density 2.
        SDL_QueryTexture(shown->full.get(), nullptr, nullptr, &pixelWidth, nullptr);
        EXPECT_EQ(shown->density, density) << output.width;
        EXPECT_EQ(pixelWidth, 120 * density) << output.width;
        EXPECT_EQ(toVec2(shown->size), (Vec2{120, 300})) << output.width;
        EXPECT_EQ(pictures.decodedSoFar(), decodedSoFar) << output.width;
    }
    EXPECT_EQ(pictures.load("assets/fork.png"), shown);

    // A scene loaded since the change shows the fork at the new density already, and keeps it.
    window.resize({1280, 720});
    const Picture later = pictures.load("assets/fork.png");
    while (pictures.matchDensity()) {
    }
    EXPECT_EQ(later->density, 1);
    EXPECT_EQ(shown->density, 1);
}

TEST(PicturesTest, AMissingOrBrokenDoubleIsRefusedByName) {
    const std::string twice = readFile(sourceFile("assets/fork@2x.png")).value();
    // In turn: no double at all, a PNG cut off after 90 bytes, and a file of plain text. The
    // output of 2560 by 1440 is one that calls for the double.
    for (const std::string_view content :
         {std::string_view{}, std::string_view(twice).substr(0, 90),
          std::string_view("not a picture")}) {
        const ForkFolder fork(content);
        const Renderer renderer({2560, 1440});
        Pictures pictures(fork.resources, renderer);
        // The error may come from either call, so both stand in the try block. It has to name the
        // double, not the path that was asked for.
        try {
            pictures.load("assets/fork.png");
            pictures.finishLoading();
            ADD_FAILURE() << "a double of " << content.size() << " bytes was taken";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr("assets/fork@2x.png"));
        }
    }
}

/// The pixels as SDL_image and its libraries decode them, in one go.
std::vector<std::uint32_t> decodedBySdlImage(std::string_view file) {
    // The conversion gives one pixel format whatever the file holds, so the result can be compared
    // with ARGB values directly. The 1 makes IMG_Load_RW close the stream, and the surface it
    // loads lives until the conversion is done.
    const auto byLibrary = owned(
        SDL_ConvertSurfaceFormat(
            owned(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1),
                  "read it")
                .get(),
            SDL_PIXELFORMAT_ARGB8888, 0),
        "convert it");
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < byLibrary->h; ++y) {
        // The pitch is in bytes and may be more than the row's pixels need, so each row is found
        // through a char pointer and copied by itself.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const char*>(byLibrary->pixels) + std::ptrdiff_t{y} * byLibrary->pitch);
        pixels.insert(pixels.end(), row, row + byLibrary->w);
    }
    return pixels;
}

/// A small PNG file written here, so that every row filter and kind of pixel can be chosen.
struct PngFile {
    // 4 writes RGBA and 3 writes RGB, in which the alpha of argb is dropped.
    int channels = 4;
    /// For RGB, the colour that stands for a transparent pixel.
    std::optional<std::uint32_t> colourKey;
    // Must hold width * height = 320 pixels, row by row, as filteredRows indexes it without a
    // check.
    std::vector<std::uint32_t> argb;
    /// Rows from which the pixels can be inflated with no history, listed as the art export does.
    std::vector<int> restarts;
    /// Added to each restart's offset, to make it lie.
    int offsetError = 0;
    /// Whether a restart row is filtered with no reference to the row above, as it must be.
    bool restartRowsStandAlone = true;

    static constexpr int width = 32;
    static constexpr int height = 10;

    // Puts the file together in the order PNG asks for: signature, IHDR, the chunks that must be
    // known before the pixels, IDAT and IEND. The whole stream goes into a single IDAT.
    [[nodiscard]] std::string bytes() const {
        std::string header = bigEndian(width) + bigEndian(height);
        // Eight bits a channel, then colour type 6 for RGBA or 2 for RGB, then zeros for deflate,
        // the standard filters and no interlacing.
        header += {8, static_cast<char>(channels == 4 ? 6 : 2), 0, 0, 0};
        std::string file("\x89PNG\r\n\x1a\n", 8);
        file += chunk("IHDR", header);
        if (colourKey) {
            // Each channel as 16 bits.
            file += chunk("tRNS", std::string{0, static_cast<char>(*colourKey >> 16), 0,
                                              static_cast<char>(*colourKey >> 8), 0,
                                              static_cast<char>(*colourKey)});
        }
        const auto [stream, offsets] = zlibStored(filteredRows());
        if (!restarts.empty()) {
            // Eight bytes for each restart: its row, then its offset from the start of the zlib
            // stream. In an RGBA file a first restart at row 3 has the offset 2 + 5 + 3 * 129 + 5
            // = 399: zlib header, block header, rows and flush. An offsetError of 1 makes that
            // 400, in the middle of a block header.
            std::string table;
            for (std::size_t i = 0; i < restarts.size(); ++i) {
                table += bigEndian(static_cast<std::uint32_t>(restarts[i])) +
                         bigEndian(static_cast<std::uint32_t>(offsets[i] + offsetError));
            }
            file += chunk("flRS", table);
        }
        return file + chunk("IDAT", stream) + chunk("IEND", "");
    }

    static std::string bigEndian(std::uint32_t value) {
        return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                static_cast<char>(value >> 8), static_cast<char>(value)};
    }

    // The CRC-32 that PNG uses, worked out bit by bit from the lowest, with no table. It starts
    // with all bits set and is inverted at the end.
    static std::uint32_t crc(std::string_view bytes) {
        std::uint32_t sum = 0xFFFF'FFFF;
        for (const char byte : bytes) {
            sum ^= static_cast<unsigned char>(byte);
            for (int bit = 0; bit < 8; ++bit) {
                sum = (sum >> 1) ^ ((sum & 1) != 0 ? 0xEDB8'8320 : 0);
            }
        }
        return ~sum;
    }

    // The length counts the data alone, while the CRC covers the type and the data. An empty IEND
    // is therefore 12 bytes long, the same 12 that chunksOf adds to each length.
    static std::string chunk(std::string_view type, std::string_view data) {
        const std::string body = std::string(type) + std::string(data);
        return bigEndian(static_cast<std::uint32_t>(data.size())) + body + bigEndian(crc(body));
    }

    /// The rows take the five filters in turn: none, sub, up, average and Paeth.
    [[nodiscard]] std::string filteredRows() const;

private:
    /// Deflate's stored blocks, one for each stretch between restarts: no compression, which keeps
    /// the writer short, and each block starts with no history. Each stretch but the last ends with
    /// the empty stored block of a full flush. Also gives where each restart's block starts in the
    /// stream.
    [[nodiscard]] std::pair<std::string, std::vector<std::size_t>>
    zlibStored(std::string_view data) const {
        // Adler-32 over the data before compression, filter bytes included. The sums start at 1
        // and 0, and as both stay below 65521 they fit the two halves of the four bytes that end
        // the stream.
        std::uint32_t low = 1;
        std::uint32_t high = 0;
        for (const char byte : data) {
            low = (low + static_cast<unsigned char>(byte)) % 65521;
            high = (high + low) % 65521;
        }
        const std::size_t rowBytes = data.size() / height;
        // The zlib header: deflate with a 32 KiB window. Its two bytes read as one number, 30721,
        // divide by 31, as zlib demands.
        std::string out{0x78, 0x01};
        std::vector<std::size_t> offsets;
        // Restarts 3, 6 and 9 give the bounds 0, 3, 6, 9 and 10, and so four blocks. The restarts
        // must ascend and lie between 1 and 9, or a block's length would come out as zero or
        // negative.
        std::vector<int> starts{0};
        starts.insert(starts.end(), restarts.begin(), restarts.end());
        starts.push_back(height);
        for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
            if (i > 0) {
                // Taken after the flush that ended the stretch before, so that it points at the
                // new block's header.
                offsets.push_back(out.size());
            }
            const std::string_view block =
                data.substr(static_cast<std::size_t>(starts[i]) * rowBytes,
                            static_cast<std::size_t>(starts[i + 1] - starts[i]) * rowBytes);
            // A stored block gives its length in 16 bits, low byte first, and then the same bits
            // inverted. The largest here, ten RGBA rows, has 1290 bytes.
            const auto size = static_cast<std::uint16_t>(block.size());
            const auto inverse = static_cast<std::uint16_t>(~size);
            // The first byte is 1 only for the last block, which tells the decoder that the stream
            // ends there.
            out += {static_cast<char>(i + 2 == starts.size() ? 1 : 0), static_cast<char>(size),
                    static_cast<char>(size >> 8), static_cast<char>(inverse),
                    static_cast<char>(inverse >> 8)};
            out += block;
            if (i + 2 < starts.size()) {
                out += {0, 0, 0, '\xFF', '\xFF'};
            }
        }
        return {out + bigEndian(high << 16 | low), offsets};
    }
};

std::string PngFile::filteredRows() const {
    // One channel of a pixel, with 0 for anything left of or above the picture, as PNG's filters
    // define it.
    const auto byteAt = [&](int x, int y, int channel) -> int {
        if (x < 0 || y < 0) {
            return 0;
        }
        const std::uint32_t pixel =
            argb[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)];
        // PNG stores red, green, blue and alpha in that order, while the pixels here have alpha at
        // the top.
        constexpr std::array shifts{16, 8, 0, 24};
        return static_cast<int>(pixel >> shifts[static_cast<std::size_t>(channel)] & 0xFF);
    };
    // The order of the comparisons decides ties: left before up, up before upLeft. With left 6, up
    // 3 and upLeft 5 the guess is 4, the distances are 2, 1 and 1, and the result is up, 3. A
    // decoder that broke the tie the other way would take 5.
    const auto paeth = [](int left, int up, int upLeft) {
        const int guess = left + up - upLeft;
        const int toLeft = std::abs(guess - left);
        const int toUp = std::abs(guess - up);
        const int toUpLeft = std::abs(guess - upLeft);
        return toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft;
    };
    std::string rows;
    for (int y = 0; y < height; ++y) {
        const bool standsAlone =
            restartRowsStandAlone && std::ranges::find(restarts, y) != restarts.end();
        // Filter 1 looks only to the left, so such a row can be decoded without the one above.
        // Without this, restarts at rows 2 and 4 get the filters up and Paeth, which do need it;
        // the case of restart rows that need the row above is built on that.
        const int filter = standsAlone ? 1 : y % 5;
        rows += static_cast<char>(filter);
        for (int x = 0; x < width; ++x) {
            for (int channel = 0; channel < channels; ++channel) {
                const int left = byteAt(x - 1, y, channel);
                const int up = byteAt(x, y - 1, channel);
                const std::array predictions{0, left, up, (left + up) / 2,
                                             paeth(left, up, byteAt(x - 1, y - 1, channel))};
                // The predictions come from the unfiltered pixels, which a decoder has restored by
                // then. The difference wraps at 256: 3 - 5 is stored as 254.
                rows += static_cast<char>(byteAt(x, y, channel) -
                                          predictions[static_cast<std::size_t>(filter)]);
            }
        }
    }
    return rows;
}

/// Small values, so that Paeth's guesses often tie.
std::vector<std::uint32_t> variedPixels() {
    std::vector<std::uint32_t> varied;
    // A fixed seed, so each call gives the same pixels. The tests call this again for the expected
    // values.
    std::uint32_t seed = 12345;
    for (int i = 0; i < PngFile::width * PngFile::height; ++i) {
        seed = seed * 1'103'515'245 + 12345;
        // Each channel is left with 0 to 15, alpha included, so a picture made from these is never
        // opaque.
        varied.push_back(seed >> 8 & 0x0F0F'0F0F);
    }
    return varied;
}

std::vector<std::uint32_t> withAlpha(std::uint32_t alpha) {
    std::vector<std::uint32_t> pixels = variedPixels();
    for (std::uint32_t& pixel : pixels) {
        pixel = (pixel & 0x00FF'FFFF) | alpha << 24;
    }
    return pixels;
}

TEST(PicturesTest, EveryRowFilterAndKindOfPngIsDecodedExactly) {
    const std::vector<std::uint32_t> varied = variedPixels();
    // Every seventh pixel has the colour that the key makes transparent, and no other has.
    constexpr std::uint32_t key = 0x00AB'CDEF;
    // withKey goes into the file, with the key's colour opaque, and keyed is what must come out,
    // with alpha 0 at the same places. The other pixels have channels of at most 15 and cannot
    // match the key by chance.
    std::vector<std::uint32_t> withKey = withAlpha(0xFF);
    std::vector<std::uint32_t> keyed = withKey;
    for (std::size_t i = 0; i < withKey.size(); i += 7) {
        withKey[i] = 0xFF00'0000 | key;
        keyed[i] = key;
    }
    struct Case {
        std::string_view kind;
        PngFile png;
        bool opaque;
        std::vector<std::uint32_t> argb;
    };
    // An RGBA file whose pixels all have alpha 255 must count as opaque too, so the flag has to
    // come from the pixels and not from the colour type.
    const std::vector<Case> cases = {
        {"RGB", {.channels = 3, .argb = withAlpha(0xFF)}, true, withAlpha(0xFF)},
        {"RGBA", {.argb = varied}, false, varied},
        {"RGBA, all opaque", {.argb = withAlpha(0xFF)}, true, withAlpha(0xFF)},
        {"RGB with a colour key, which SDL_image reads",
         {.channels = 3, .colourKey = key, .argb = withKey},
         false,
         keyed},
    };
    for (const auto& [kind, png, opaque, argb] : cases) {
        const TempFolder folder;
        writeFile(folder.path() / "assets/made.png", png.bytes());
        writeFile(folder.path() / "assets/made@2x.png", png.bytes());
        const Resources resources(folder.path());
        // Decoded once directly, for the exact pixels, and below once more through Pictures, for
        // the opaque flag and the texture.
        EXPECT_EQ(readPixels(resources, "assets/made.png").argb, argb) << kind;

        const Renderer renderer({1280, 720});
        Pictures pictures(resources, renderer);
        const Picture picture = pictures.load("assets/made.png");
        pictures.finishLoading();
        EXPECT_EQ(picture->opaque, opaque) << kind;
        EXPECT_NE(picture->full, nullptr) << kind;
    }
}

TEST(PicturesTest, RestartsAreDecodedAcrossCoresAndRestartsThatLieInOneGo) {
    struct Case {
        std::string_view kind;
        PngFile png;
        PngDecoding decoding;
    };
    // Bad restart points cost only speed: the last two cases must still give the right pixels, but
    // decoded in one go.
    const std::vector<Case> cases = {
        {"RGB",
         {.channels = 3, .argb = withAlpha(0xFF), .restarts = {3, 6, 9}},
         PngDecoding::acrossCores},
        {"RGBA", {.argb = variedPixels(), .restarts = {1, 5}}, PngDecoding::acrossCores},
        {"offsets that lie",
         {.argb = variedPixels(), .restarts = {3, 6}, .offsetError = 1},
         PngDecoding::inOneGo},
        {"restart rows that need the row above",
         {.argb = variedPixels(), .restarts = {2, 4}, .restartRowsStandAlone = false},
         PngDecoding::inOneGo},
    };
    for (const auto& [kind, png, decoding] : cases) {
        std::vector<std::uint32_t> argb(png.argb.size());
        // The reader calls this with the size it has found and writes into the memory it gets
        // back. The pitch is counted in pixels here, not bytes.
        const PixelsFor into = [&](PixelSize size) {
            return ArgbPixels{.pixels = argb.data(), .size = size, .pitch = size.width};
        };
        bool opaque = false;
        EXPECT_EQ(readPlainPng(png.bytes(), into, opaque), decoding) << kind;
        EXPECT_EQ(argb, png.argb) << kind;
        EXPECT_EQ(opaque, png.channels == 3) << kind;
    }

    // A stretch's checksum is checked as part of the stream's.
    std::string damaged = PngFile{.argb = variedPixels(), .restarts = {5}}.bytes();
    // After the four letters come 2 bytes of zlib header and 5 of block header, so 20 lands 9
    // bytes into the first row. Flipping a bit there changes a colour and leaves the structure
    // whole.
    const std::size_t pixelByte = damaged.find("IDAT") + 20;
    damaged[pixelByte] = static_cast<char>(damaged[pixelByte] ^ 1);
    std::vector<std::uint32_t> argb(variedPixels().size());
    bool opaque = false;
    EXPECT_EQ(readPlainPng(
                  damaged,
                  [&](PixelSize size) {
                      return ArgbPixels{.pixels = argb.data(), .size = size, .pitch = size.width};
                  },
                  opaque),
              PngDecoding::notPlain);
}

/// A file's chunks, each its type and data, to be put together again with a fault.
struct Chunk {
    std::string type;
    std::string data;
    bool wrongCrc = false;
};

// Walks the chunks from behind the 8-byte signature. It expects a well-formed file and drops the
// CRCs, which fileOf works out anew.
std::vector<Chunk> chunksOf(std::string_view png) {
    std::vector<Chunk> chunks;
    for (std::size_t at = 8; at < png.size();) {
        std::uint32_t length = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            length = length << 8 | static_cast<unsigned char>(png[at + i]);
        }
        chunks.push_back(
            {std::string(png.substr(at + 4, 4)), std::string(png.substr(at + 8, length))});
        at += 12 + length;
    }
    return chunks;
}

std::string fileOf(const std::vector<Chunk>& chunks) {
    std::string file("\x89PNG\r\n\x1a\n", 8);
    for (const Chunk& chunk : chunks) {
        std::string bytes = PngFile::chunk(chunk.type, chunk.data);
        // The last byte of a chunk belongs to its CRC, so flipping one bit there spoils the CRC
        // and leaves the data as it was.
        bytes.back() = static_cast<char>(bytes.back() ^ (chunk.wrongCrc ? 1 : 0));
        file += bytes;
    }
    return file;
}

// The type must be present, as the end of the vector would be dereferenced otherwise. The
// reference lasts only until chunks are inserted.
Chunk& chunkOf(std::vector<Chunk>& chunks, std::string_view type) {
    return *std::ranges::find(chunks, type, &Chunk::type);
}

/// A zlib header with its check made good again.
void setZlibHeader(std::string& stream, int method, int flags) {
    stream[0] = static_cast<char>(method);
    // Adds what brings the two bytes, read as one number, to a multiple of 31. For 0x98 and 0 that
    // is 38912, with remainder 7, so 24 is added. The outer remainder matters for 0x78 and 0x20:
    // 30752 divides already, and 0 is added instead of 31.
    stream[1] = static_cast<char>(flags + (31 - (method * 256 + flags) % 31) % 31);
}

// The reader trusts the launch's check of each shipped file for what a full flush promises, so
// each of these is seen here to be read on several cores, to the pixels that libpng reads in one
// go.
TEST(PicturesTest, EveryShippedPictureWithRestartsIsDecodedAcrossCores) {
    int withRestarts = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sourceFile("assets"))) {
        if (entry.path().extension() != ".png") {
            continue;
        }
        const std::string file = readFile(entry.path()).value();
        const std::vector<Chunk> chunks = chunksOf(file);
        if (std::ranges::find(chunks, "flRS", &Chunk::type) == chunks.end()) {
            continue;
        }
        std::vector<std::uint32_t> argb;
        const PixelsFor into = [&](PixelSize size) {
            // The size is not known before the reader has read the header, so the memory is made
            // here.
            argb.resize(static_cast<std::size_t>(size.width) *
                        static_cast<std::size_t>(size.height));
            return ArgbPixels{.pixels = argb.data(), .size = size, .pitch = size.width};
        };
        bool opaque = false;
        EXPECT_EQ(readPlainPng(file, into, opaque), PngDecoding::acrossCores) << entry.path();
        // Compared whole, as millions of differences would bury the failure.
        EXPECT_TRUE(argb == decodedBySdlImage(file)) << entry.path();
        ++withRestarts;
    }
    // Without this the test would pass even if it had found no file to check.
    EXPECT_GT(withRestarts, 0);
}

TEST(PicturesTest, FilesThatLibpngRefusesAreRefused) {
    const PngFile png{.channels = 3, .argb = withAlpha(0xFF), .restarts = {5}};
    // The chunks are IHDR, flRS, IDAT and IEND, in this order; the cases that use the indices 0 to
    // 2 depend on it.
    const std::vector<Chunk> sound = chunksOf(png.bytes());
    // The length is given because the text has a zero byte in it, at which the string would end
    // otherwise.
    const Chunk text{.type = "tEXt", .data = std::string("Title\0Flour", 11)};
    struct Case {
        std::string_view fault;
        std::function<void(std::vector<Chunk>&)> make;
        /// What the reader does with it.
        PngDecoding decoding;
        /// Whether libpng takes it, as it does whatever the reader decodes.
        bool taken = decoding != PngDecoding::notPlain;
    };
    const auto idat = [](std::vector<Chunk>& chunks) -> std::string& {
        return chunkOf(chunks, "IDAT").data;
    };
    // The upper four bits of the first zlib byte plus 8 give the window as a power of two: 0x78
    // means 2^15, 0x98 means 2^17, above the limit, and 0x08 means 256 bytes, fewer than the 970
    // of the filtered rows.
    const std::vector<Case> cases{
        {"none", [](auto&) {}, PngDecoding::acrossCores},
        {"a wrong CRC in an ancillary chunk, which libpng passes over",
         [&](auto& chunks) {
             chunks.insert(chunks.begin() + 1, text);
             chunks[1].wrongCrc = true;
         },
         PngDecoding::acrossCores},
        {"a wrong CRC in the restart points, which are passed over",
         [](auto& chunks) { chunkOf(chunks, "flRS").wrongCrc = true; }, PngDecoding::inOneGo},
        {"a wrong CRC in IHDR", [](auto& chunks) { chunks[0].wrongCrc = true; },
         PngDecoding::notPlain},
        {"a wrong CRC in IDAT", [](auto& chunks) { chunkOf(chunks, "IDAT").wrongCrc = true; },
         PngDecoding::notPlain},
        {"IDAT before IHDR", [](auto& chunks) { std::swap(chunks[0], chunks[2]); },
         PngDecoding::notPlain},
        {"a second IHDR", [](auto& chunks) { chunks.insert(chunks.begin() + 1, chunks[0]); },
         PngDecoding::notPlain},
        {"IDATs split by another chunk",
         [&](auto& chunks) {
             const auto at = std::ranges::find(chunks, "IDAT", &Chunk::type);
             // Copied before the original is cut to its first 100 bytes. The iterator serves last
             // as the place to insert, since inserting may invalidate it; the inner insert returns
             // where the text went, and the rest goes right behind that.
             Chunk rest = *at;
             rest.data.erase(0, 100);
             at->data.resize(100);
             chunks.insert(chunks.insert(at + 1, text) + 1, rest);
         },
         PngDecoding::notPlain},
        {"a zlib window of 2^17 bytes", [&](auto& chunks) { setZlibHeader(idat(chunks), 0x98, 0); },
         PngDecoding::notPlain},
        {"a zlib window smaller than the pixels, left to libpng to see whether a match outreaches "
         "it",
         [&](auto& chunks) { setZlibHeader(idat(chunks), 0x08, 0); }, PngDecoding::notPlain, true},
        {"a preset zlib dictionary", [&](auto& chunks) { setZlibHeader(idat(chunks), 0x78, 0x20); },
         PngDecoding::notPlain},
        {"a wrong zlib check", [&](auto& chunks) { idat(chunks)[1] ^= 1; }, PngDecoding::notPlain},
        {"pixels cut short", [&](auto& chunks) { idat(chunks).resize(idat(chunks).size() / 2); },
         PngDecoding::notPlain},
    };
    for (const auto& [fault, make, decoding, taken] : cases) {
        // Each case spoils its own copy. fileOf then writes new lengths and CRCs for it, so a
        // fault put into the data is not hidden behind a wrong CRC unless the case asks for one.
        std::vector<Chunk> chunks = sound;
        make(chunks);
        const std::string file = fileOf(chunks);
        std::vector<std::uint32_t> argb(png.argb.size());
        const PixelsFor into = [&](PixelSize size) {
            return ArgbPixels{.pixels = argb.data(), .size = size, .pitch = size.width};
        };
        bool opaque = false;
        EXPECT_EQ(readPlainPng(file, into, opaque), decoding) << fault;
        // The same file now goes through decodePixels, which must either deliver the exact pixels
        // or throw an error that names the file. A file the reader declines may still be taken
        // here, as the one with the small window is.
        try {
            decodePixels("made.png", file, into);
            EXPECT_TRUE(taken) << "taken: " << fault;
            EXPECT_EQ(argb, png.argb) << fault;
        } catch (const Error& error) {
            EXPECT_FALSE(taken) << "refused: " << fault;
            EXPECT_THAT(error.what(), HasSubstr("made.png")) << fault;
        }
    }

    // Cut off anywhere, a file is the reader's no longer.
    const std::string whole = png.bytes();
    // Tries the lengths 0, 7, 14 and so on, all short of the whole. No memory is offered for
    // pixels, so the reader has to notice the cut before it writes any.
    for (std::size_t length = 0; length < whole.size(); length += 7) {
        bool opaque = false;
        EXPECT_EQ(readPlainPng(
                      whole.substr(0, length), [](PixelSize) { return ArgbPixels{}; }, opaque),
                  PngDecoding::notPlain)
            << length;
    }
}

/// A small JPEG file made here, in any colour space and subsampling.
std::string jpegOf(J_COLOR_SPACE space, int components, int subsampling, bool progressive) {
    // Neither side is a multiple of 8, so the blocks at the right and lower edges are only partly
    // filled; both are odd, so chroma at half resolution has to be rounded up, to 19 by 15.
    constexpr int width = 37;
    constexpr int height = 29;
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    // Set before jpeg_create_compress, which already reports its errors through it.
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0 the library allocates the memory itself, and enlarges it as
    // needed.
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = width;
    encoder.image_height = height;
    encoder.input_components = components;
    encoder.in_color_space = space;
    // Needs the input colour space, and sets the sampling factors and the scan layout, so the
    // changes to those have to follow it.
    jpeg_set_defaults(&encoder);
    // Only the first component is changed. In a colour file that is the brightness: 2 against the
    // others' 1 stores the colour at half resolution both ways, and 1 stores it at full
    // resolution.
    encoder.comp_info[0].h_samp_factor = subsampling;
    encoder.comp_info[0].v_samp_factor = subsampling;
    if (progressive) {
        jpeg_simple_progression(&encoder);
    }
    jpeg_start_compress(&encoder, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width * components));
    for (int y = 0; y < height; ++y) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            row[i] = static_cast<unsigned char>((i * 7 + static_cast<std::size_t>(y) * 13) % 256);
        }
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&encoder, &rows, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // Read only after jpeg_finish_compress, which writes out the rest and sets the final address
    // and size. Destroying the encoder does not free this memory, so it is copied and then freed
    // here.
    std::string file(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return file;
}

TEST(PicturesTest, JpegsAreDecodedAsSdlImageDecodesThem) {
    const std::string shipped = readFile(sourceFile("assets/advert.jpg")).value();
    const std::string colour = jpegOf(JCS_RGB, 3, 2, false);
    struct Case {
        std::string_view kind;
        std::string file;
        /// Whether the reader takes it, rather than leave it to SDL_image.
        bool taken;
    };
    // For a file cut in half the reader must fill the rest just as SDL_image does. The last three
    // it has to decline, with false and not with an exception.
    const std::vector<Case> cases{
        {"a shipped one", shipped, true},
        {"colour, chroma at half resolution", colour, true},
        {"progressive", jpegOf(JCS_RGB, 3, 1, true), true},
        {"grey", jpegOf(JCS_GRAYSCALE, 1, 1, false), true},
        {"cut short, whose rest is grey", colour.substr(0, colour.size() / 2), true},
        {"CMYK", jpegOf(JCS_CMYK, 4, 1, false), false},
        {"no more than the start of one", "\xFF\xD8\xFF\xE0", false},
        {"not one", "GIF89a", false},
    };
    for (const auto& [kind, file, taken] : cases) {
        std::vector<std::uint32_t> argb;
        const PixelsFor into = [&](PixelSize size) {
            // Cleared for each file, so a pixel that the reader leaves out stays 0 and does not
            // keep an earlier value.
            argb.assign(static_cast<std::size_t>(size.width) * size.height, 0);
            return ArgbPixels{.pixels = argb.data(), .size = size, .pitch = size.width};
        };
        // Stops the test on a wrong answer, as the comparison below makes sense only for a file
        // that was taken.
        ASSERT_EQ(readJpeg(file, into), taken) << kind;
        if (!taken) {
            continue;
        }
        EXPECT_EQ(argb, decodedBySdlImage(file)) << kind;
    }
}

} // namespace
} // namespace flourfling
