#pragma once

namespace flourfling {

/// The one scale by which a win is both recorded and judged.
constexpr int starsForWin(double scorePercent) {
    if (scorePercent >= 80) {
        return 3;
    }
    return scorePercent >= 40 ? 2 : 1;
}

} // namespace flourfling
