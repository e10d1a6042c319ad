#pragma once

#include "platform/core/geometry.hpp"

#include <algorithm>

namespace flourfling {

/// The content area, in points. Every screen is laid out on 1280 × 720; a window taller than 16:9
/// at launch adds height, half of it above y 0 and half below y 720.
class Screen {
public:
    static constexpr float width = 1280;
    static constexpr float baseHeight = 720;
    static constexpr float maxHeight = 960;
    static constexpr Vec2 centre{width / 2, baseHeight / 2};

    explicit Screen(PixelSize window)
        : height_(std::clamp(std::round(width * toVec2(window).y / toVec2(window).x), baseHeight,
                             maxHeight)) {}

    [[nodiscard]] float height() const { return height_; }
    [[nodiscard]] Vec2 size() const { return {width, height_}; }

    /// How far the bottom edge lies below y 720.
    [[nodiscard]] float letterboxOffset() const { return (height_ - baseHeight) / 2; }

    /// The y of the top edge.
    [[nodiscard]] float topOffset() const { return -letterboxOffset(); }

    /// From content points to the pixels of `area`, in which the content is centred between bars.
    [[nodiscard]] Transform fitInto(PixelSize area) const {
        const Vec2 ratio = toVec2(area) / size();
        const float scale = std::min(ratio.x, ratio.y);
        return {.origin = toVec2(area) / 2 - centre * scale, .scale = {scale, scale}};
    }

private:
    float height_;
};

} // namespace flourfling
