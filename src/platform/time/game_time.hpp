#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>

namespace flourfling {

/// Counted in 3000ths of a second, in which both a millisecond and a step are whole.
using GameTime = std::chrono::duration<std::int64_t, std::ratio<1, 3000>>;

/// The game advances by this much at a time, whatever the display's refresh rate.
using Steps = std::chrono::duration<std::int64_t, std::ratio<1, 60>>;
inline constexpr GameTime stepTime = Steps{1};

using std::chrono_literals::operator""ms; // NOLINT(misc-unused-using-decls)
using std::chrono_literals::operator""s;  // NOLINT(misc-unused-using-decls)

/// The earlier of two times, where nothing stands for a time that never comes.
constexpr std::optional<GameTime> earliest(std::optional<GameTime> one,
                                           std::optional<GameTime> other) {
    if (!one || !other) {
        return one ? one : other;
    }
    return std::min(*one, *other);
}

constexpr float toSeconds(GameTime time) {
    return std::chrono::duration<float>(time).count();
}

} // namespace flourfling
