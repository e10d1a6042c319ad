#include "harness/temp_folder.hpp"
#include "platform/graphics/pictures.hpp"
#include "platform/graphics/png_reader.hpp"
#include "support/files.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace flourfling {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

TEST(PicturesTest, TheDoubleLiesBesideItsPicture) {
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
        if (!twice.empty()) {
            writeFile(folder.path() / "assets/fork@2x.png", twice);
        }
    }

    TempFolder folder;
    Resources resources{folder.path()};
};

TEST(PicturesTest, APictureHasItsSizeInPointsFromEitherSet) {
    const ForkFolder fork(readFile(sourceFile("assets/fork@2x.png")).value());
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

TEST(PicturesTest, AMissingOrBrokenDoubleIsRefusedByName) {
    const std::string twice = readFile(sourceFile("assets/fork@2x.png")).value();
    for (const std::string_view content :
         {std::string_view{}, std::string_view(twice).substr(0, 90),
          std::string_view("not a picture")}) {
        const ForkFolder fork(content);
        const Renderer renderer({2560, 1440});
        Pictures pictures(fork.resources, renderer);
        try {
            pictures.load("assets/fork.png");
            pictures.finishLoading();
            ADD_FAILURE() << "a double of " << content.size() << " bytes was taken";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr("assets/fork@2x.png"));
        }
    }
}

/// A small PNG file written here, so that every row filter and kind of pixel can be chosen.
struct PngFile {
    int channels = 4;
    /// For RGB, the colour that stands for a transparent pixel.
    std::optional<std::uint32_t> colourKey;
    std::vector<std::uint32_t> argb;
    /// Rows from which the pixels can be inflated with no history, listed as the art export does.
    std::vector<int> restarts;
    /// Added to each restart's offset, to make it lie.
    int offsetError = 0;
    /// Whether a restart row is filtered with no reference to the row above, as it must be.
    bool restartRowsStandAlone = true;

    static constexpr int width = 32;
    static constexpr int height = 10;

    [[nodiscard]] std::string bytes() const {
        std::string header = bigEndian(width) + bigEndian(height);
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
            std::string table;
            for (std::size_t i = 0; i < restarts.size(); ++i) {
                table += bigEndian(static_cast<std::uint32_t>(restarts[i])) +
                         bigEndian(static_cast<std::uint32_t>(offsets[i] + offsetError));
            }
            file += chunk("flRS", table);
        }
        return file + chunk("IDAT", stream) + chunk("IEND", "");
    }

private:
    static std::string bigEndian(std::uint32_t value) {
        return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                static_cast<char>(value >> 8), static_cast<char>(value)};
    }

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

    static std::string chunk(std::string_view type, std::string_view data) {
        const std::string body = std::string(type) + std::string(data);
        return bigEndian(static_cast<std::uint32_t>(data.size())) + body + bigEndian(crc(body));
    }

    /// Deflate's stored blocks, one for each stretch between restarts: no compression, which keeps
    /// the writer short, and each block starts with no history. Each stretch but the last ends with
    /// the empty stored block of a full flush. Also gives where each restart's block starts in the
    /// stream.
    [[nodiscard]] std::pair<std::string, std::vector<std::size_t>>
    zlibStored(std::string_view data) const {
        std::uint32_t low = 1;
        std::uint32_t high = 0;
        for (const char byte : data) {
            low = (low + static_cast<unsigned char>(byte)) % 65521;
            high = (high + low) % 65521;
        }
        const std::size_t rowBytes = data.size() / height;
        std::string out{0x78, 0x01};
        std::vector<std::size_t> offsets;
        std::vector<int> starts{0};
        starts.insert(starts.end(), restarts.begin(), restarts.end());
        starts.push_back(height);
        for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
            if (i > 0) {
                offsets.push_back(out.size());
            }
            const std::string_view block =
                data.substr(static_cast<std::size_t>(starts[i]) * rowBytes,
                            static_cast<std::size_t>(starts[i + 1] - starts[i]) * rowBytes);
            const auto size = static_cast<std::uint16_t>(block.size());
            const auto inverse = static_cast<std::uint16_t>(~size);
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

    /// The rows take the five filters in turn: none, sub, up, average and Paeth.
    [[nodiscard]] std::string filteredRows() const {
        const auto byteAt = [&](int x, int y, int channel) -> int {
            if (x < 0 || y < 0) {
                return 0;
            }
            const std::uint32_t pixel =
                argb[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)];
            constexpr std::array shifts{16, 8, 0, 24};
            return static_cast<int>(pixel >> shifts[static_cast<std::size_t>(channel)] & 0xFF);
        };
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
            const int filter = standsAlone ? 1 : y % 5;
            rows += static_cast<char>(filter);
            for (int x = 0; x < width; ++x) {
                for (int channel = 0; channel < channels; ++channel) {
                    const int left = byteAt(x - 1, y, channel);
                    const int up = byteAt(x, y - 1, channel);
                    const std::array predictions{0, left, up, (left + up) / 2,
                                                 paeth(left, up, byteAt(x - 1, y - 1, channel))};
                    rows += static_cast<char>(byteAt(x, y, channel) -
                                              predictions[static_cast<std::size_t>(filter)]);
                }
            }
        }
        return rows;
    }
};

/// Small values, so that Paeth's guesses often tie.
std::vector<std::uint32_t> variedPixels() {
    std::vector<std::uint32_t> varied;
    std::uint32_t seed = 12345;
    for (int i = 0; i < PngFile::width * PngFile::height; ++i) {
        seed = seed * 1'103'515'245 + 12345;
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

} // namespace
} // namespace flourfling
