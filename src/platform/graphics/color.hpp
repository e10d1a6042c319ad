/*
 * A plain colour value that compares channel by channel and fades through its alpha alone.
 */
#pragma once

#include <cstdint>

namespace flourfling {

/// Channels from 0 to 255, alpha from 0 to 1.
struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    float alpha = 1;

    friend constexpr bool operator==(Color, Color) = default;

    // Multiplies, so fades stack: alpha 0.5 faded by 0.5 gives 0.25.
    [[nodiscard]] constexpr Color faded(float factor) const {
        return {red, green, blue, alpha * factor};
    }
};

inline constexpr Color black{0, 0, 0};
inline constexpr Color white{255, 255, 255};

} // namespace flourfling
