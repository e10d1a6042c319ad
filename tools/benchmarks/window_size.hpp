#pragma once

#include "platform/window.hpp"

#include <cstdlib>

namespace flourfling {

/// The size given to tools/benchmark, which sets the screen of Xvfb to match.
inline PixelSize benchmarkWindowSize() {
    const char* size = std::getenv("BENCHMARK_WINDOW_SIZE");
    return size != nullptr ? parseWindowSize(size) : PixelSize{1280, 720};
}

} // namespace flourfling
