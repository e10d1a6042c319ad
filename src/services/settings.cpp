#include "services/settings.hpp"

#include "platform/core/error.hpp"
#include "services/save_keys.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace flourfling {

Settings Settings::parse(std::string_view content) {
    const auto json = nlohmann::json::parse(content, nullptr, false);
    if (!json.is_object()) {
        throw Error("{} is not a JSON object", file);
    }
    const auto text = [&](const char* key) {
        if (!json.contains(key) || !json[key].is_string()) {
            throw Error("{} needs a text under \"{}\"", file, key);
        }
        return json[key].get<std::string>();
    };

    Settings settings;
    settings.platformName = json.contains("platformName") ? text("platformName") : "Android";
    if (std::ranges::find(platforms, settings.platformName) == platforms.end()) {
        throw Error(R"({}: "platformName" is "{}", which is none of {})", file,
                    settings.platformName, fmt::join(platforms, ", "));
    }
    settings.appID = text("appID");
    struct Board {
        const char* key;
        const char* title;
        /// The saved count that the board's scores come from.
        CountKey record;
    };
    for (const Board& board :
         {Board{"starsLeaderboard", "Campaign stars", key::starsTotalCA},
          Board{"cakesEasyLeaderboard", "Time trial: Easy", key::maxCakesEasy},
          Board{"cakesNormalLeaderboard", "Time trial: Normal", key::maxCakesNormal},
          Board{"cakesHardLeaderboard", "Time trial: Hard", key::maxCakesHard}}) {
        settings.leaderboards.push_back({text(board.key), board.title, board.record.max});
    }
    return settings;
}

} // namespace flourfling
