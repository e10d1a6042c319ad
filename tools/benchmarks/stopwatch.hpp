/*
 * Times a callable on the steady clock, in seconds, with factors that turn seconds into
 * milliseconds and microseconds.
 */
#pragma once

#include <chrono>

namespace flourfling {

inline constexpr double milli = 1e3;
inline constexpr double micro = 1e6;

/// Real time.
template <typename Work>
double secondsFor(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace flourfling
