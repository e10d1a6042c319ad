#include "platform/graphics/pictures.hpp"
#include "support/game_test.hpp"

#include <cmath>

namespace flourfling {
namespace {

constexpr PixelSize pointSized{1280, 720};
constexpr PixelSize doubleSized{2560, 1440};
/// The double set gives twice the detail, less what the texts already had at either size.
constexpr double leastGain = 1.6;

/// Grey levels, row after row.
struct Grey {
    PixelSize size;
    std::vector<double> levels;

    [[nodiscard]] double at(int x, int y) const {
        return levels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width) +
                      static_cast<std::size_t>(x)];
    }
};

Grey toGrey(const Pixels& pixels) {
    Grey grey{.size = pixels.size};
    for (const std::uint32_t pixel : pixels.argb) {
        grey.levels.push_back(0.299 * (pixel >> 16 & 0xFF) + 0.587 * (pixel >> 8 & 0xFF) +
                              0.114 * (pixel & 0xFF));
    }
    return grey;
}

/// Twice the size each way, between pixel centres, as a linearly filtered texture is drawn.
Grey stretchTwice(const Grey& small) {
    Grey big{.size = {small.size.width * 2, small.size.height * 2}};
    const auto sample = [](double at, int limit) {
        const double clamped = std::clamp(at, 0.0, limit - 1.0);
        const int below = std::min(static_cast<int>(clamped), limit - 2);
        return std::pair{below, clamped - below};
    };
    for (int y = 0; y < big.size.height; ++y) {
        const auto [top, down] = sample((y + 0.5) / 2 - 0.5, small.size.height);
        for (int x = 0; x < big.size.width; ++x) {
            const auto [left, across] = sample((x + 0.5) / 2 - 0.5, small.size.width);
            const double upper = std::lerp(small.at(left, top), small.at(left + 1, top), across);
            const double lower =
                std::lerp(small.at(left, top + 1), small.at(left + 1, top + 1), across);
            big.levels.push_back(std::lerp(upper, lower, down));
        }
    }
    return big;
}

/// The standard deviation of the Laplacian: how much fine edge the picture holds.
double edgeDetail(const Grey& grey) {
    double sum = 0;
    double squares = 0;
    int count = 0;
    for (int y = 1; y + 1 < grey.size.height; ++y) {
        for (int x = 1; x + 1 < grey.size.width; ++x) {
            const double laplacian = grey.at(x - 1, y) + grey.at(x + 1, y) + grey.at(x, y - 1) +
                                     grey.at(x, y + 1) - 4 * grey.at(x, y);
            sum += laplacian;
            squares += laplacian * laplacian;
            ++count;
        }
    }
    const double mean = sum / count;
    return std::sqrt(squares / count - mean * mean);
}

class SharpnessTest : public GameTest {
protected:
    /// The screen at `size`, after `reach` from the launch.
    Grey shoot(PixelSize size, const std::function<void()>& reach) {
        relaunch(size);
        reach();
        game->screenshot(shots.path() / "shot.png");
        return toGrey(readPixels(Resources(shots.path()), "shot.png"));
    }

    /// The double-sized screen's detail over that of the point-sized one, stretched to match.
    double gain(const std::function<void()>& reach) {
        const double stretched = edgeDetail(stretchTwice(shoot(pointSized, reach)));
        return edgeDetail(shoot(doubleSized, reach)) / stretched;
    }

    TempFolder shots;
};

TEST_F(SharpnessTest, TheDoubleSetGivesTwiceTheSizeItsDetail) {
    EXPECT_GE(gain([&] { game->wait(1000ms); }), leastGain) << "the loading screen";
    EXPECT_GE(gain([&] {
                  reachMenu(*game);
                  game->wait(fadeTime);
              }),
              leastGain)
        << "the menu";
}

} // namespace
} // namespace flourfling
