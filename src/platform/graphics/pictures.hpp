#pragma once

#include "platform/core/resources.hpp"
#include "platform/graphics/renderer.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace flourfling {

/// Loads pictures and keeps the recent ones, so that coming back to a scene decodes nothing.
///
/// Every picture comes in two sets: as drawn for one pixel to the point, and its double, from the
/// same source at twice the size each way. A picture is loaded from the double set where the
/// output has more than `doubleSetAbove` pixels to the point when it is asked for; its size in
/// points is the same either way.
class Pictures {
public:
    /// Below this the single set, stretched, looks as sharp as the double squeezed: 1366 × 768 gets
    /// the single set, 1600 × 900 and more the double.
    static constexpr float doubleSetAbove = 1.1F;

    Pictures(const Resources& resources, const Renderer& renderer);

    /// Throws an Error that names the file if it, or the double it is loaded from, is missing or
    /// unreadable.
    Picture load(std::string_view path);

    /// White shapes, to be stretched and tinted.
    [[nodiscard]] const Picture& disc() const { return disc_; }
    [[nodiscard]] const Picture& bar() const { return bar_; }

    /// A bar whose first and last rows are clear, which gives a slanting line smooth edges.
    [[nodiscard]] const Picture& stroke() const { return stroke_; }
    static constexpr int strokeRows = 6;

    [[nodiscard]] std::size_t decodedSoFar() const { return decodedSoFar_; }

private:
    void forgetOldestUnused();

    const Resources& resources_;
    const Renderer& renderer_;
    Picture disc_;
    Picture bar_;
    Picture stroke_;
    /// Least recently asked for first.
    std::vector<Picture> cache_;
    std::size_t decodedSoFar_ = 0;
};

/// The picture as ARGB8888 pixels.
Sdl<SDL_Surface> decodePicture(const Resources& resources, std::string_view path);

/// A picture's pixels for code that sees no SDL: ARGB, row after row.
struct Pixels {
    PixelSize size;
    std::vector<std::uint32_t> argb;
};

/// Throws an Error that names the file if it is missing or unreadable.
Pixels readPixels(const Resources& resources, std::string_view path);

/// Where the double of a picture lies: beside it, with "@2x" before the extension.
std::string doubleOf(std::string_view path);

} // namespace flourfling
