#include "services/settings.hpp"

#include "platform/core/error.hpp"

#include <nlohmann/json.hpp>

namespace flourfling {

Settings Settings::load(const Resources& resources) {
    constexpr std::string_view file = "settings.json";
    const auto json = nlohmann::json::parse(resources.read(file), nullptr, false);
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
    settings.appID = text("appID");
    for (const auto& [key, title] : {std::pair{"starsLeaderboard", "Campaign stars"},
                                     std::pair{"cakesEasyLeaderboard", "Time trial: Easy"},
                                     std::pair{"cakesNormalLeaderboard", "Time trial: Normal"},
                                     std::pair{"cakesHardLeaderboard", "Time trial: Hard"}}) {
        settings.leaderboards.push_back({text(key), title});
    }
    return settings;
}

} // namespace flourfling
