#pragma once

#include "platform/core/resources.hpp"
#include "platform/phone/phone_theme.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace flourfling {

/// In the order of Settings::leaderboards.
enum class Leaderboard {
    starsLeaderboard,
    cakesEasyLeaderboard,
    cakesNormalLeaderboard,
    cakesHardLeaderboard,
};

/// The content of settings.json.
struct Settings {
    /// The names that the game knows; only Android has a back key and a leaderboards screen.
    static constexpr std::array<std::string_view, 2> platforms{"Android", "Linux"};

    /// One of `platforms`.
    std::string platformName;
    /// The game's identifier at the advert network; empty for no adverts.
    std::string appID;
    std::vector<LeaderboardInfo> leaderboards;

    static constexpr std::string_view file = "settings.json";

    /// Throws an Error that names the file and what is wrong with it, and how to mend it.
    static Settings load(const Resources& resources) {
        return parse(resources.read(file), (resources.root() / file).string());
    }
    /// `source` is the file as the player is to find it.
    static Settings parse(std::string_view content, std::string_view source = file);
};

} // namespace flourfling
