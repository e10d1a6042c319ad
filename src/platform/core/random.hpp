#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

namespace flourfling {

/// Seeded chance, so that a recorded game plays back the same.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    /// One of 0 to `count` - 1.
    std::size_t index(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(engine_);
    }

    float between(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(engine_);
    }

private:
    std::mt19937 engine_;
};

} // namespace flourfling
