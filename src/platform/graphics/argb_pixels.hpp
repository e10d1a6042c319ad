#pragma once

// Private to the platform layer.

#include "platform/core/geometry.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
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

/// Given the size of a picture being decoded, where to write it.
using PixelsFor = std::function<ArgbPixels(PixelSize)>;

} // namespace flourfling
