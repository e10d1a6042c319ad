#pragma once

#include "platform/display/button.hpp"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace flourfling {

struct LeaderboardInfo {
    std::string id;
    std::string title;
    /// A kept best above this, or one that is no whole number from 0, is junk and counts as none.
    int maxScore = std::numeric_limits<int>::max();
};

/// The pictures and fonts of the screens that a phone would bring along itself.
struct PhoneTheme {
    std::string_view headingFont;
    std::string_view bodyFont;
    Color ink;
    Color buttonInk;
    std::string_view alertPanel;
    ButtonLook alertButton;
    std::string_view advert;
    std::string_view leaderboardsBackground;
    ButtonLook backButton;
};

} // namespace flourfling
