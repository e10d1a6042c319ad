#pragma once

// Private to the platform layer.

#include "platform/core/geometry.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace flourfling {

/// ARGB8888 pixels that belong to someone else: a surface, or a texture's own memory.
struct ArgbPixels {
    std::uint32_t* pixels = nullptr;
    PixelSize size;
    /// In pixels, from one row to the next.
    int pitch = 0;

    [[nodiscard]] std::span<std::uint32_t> row(int y) const {
        return {pixels + std::ptrdiff_t{y} * pitch, static_cast<std::size_t>(size.width)};
    }
};

/// ARGB8888 pixels of their own, left as the heap hands them over rather than cleared first: for
/// what is written whole, as a decoded picture is. Clearing a large picture's fresh pages took as
/// long as decoding it, on one core, while the cores that decode its stretches waited for them.
class PixelBuffer {
public:
    explicit PixelBuffer(PixelSize size)
        : size_(size),
          pixels_(std::make_unique_for_overwrite<std::uint32_t[]>( // NOLINT
              static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height))) {}

    [[nodiscard]] ArgbPixels pixels() const {
        return {.pixels = pixels_.get(), .size = size_, .pitch = size_.width};
    }

private:
    PixelSize size_;
    std::unique_ptr<std::uint32_t[]> pixels_; // NOLINT(modernize-avoid-c-arrays)
};

/// Given the size of a picture being decoded, where to write it.
using PixelsFor = std::function<ArgbPixels(PixelSize)>;

} // namespace flourfling
