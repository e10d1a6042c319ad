#include "services/settings.hpp"

#include "platform/core/error.hpp"
#include "platform/core/printable.hpp"
#include "services/save_keys.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace flourfling {
namespace {

/// Players are invited to edit the file, so the game never asks them to install it again, which
/// would throw their edit away.
[[noreturn]] void refuse(std::string_view source, std::string_view problem) {
    throw Error("{}: {}. Mend that in the file; or, for the settings that the game came with, "
                "move the file away, which keeps your copy, and install the game again",
                source, problem);
}

/// The line and column, from 1, of the byte at `offset`. Columns count characters, as an editor
/// does, not bytes.
std::pair<std::size_t, std::size_t> lineAndColumn(std::string_view content, std::size_t offset) {
    const std::string_view before = content.substr(0, std::min(offset, content.size()));
    const std::size_t lineStart = before.rfind('\n') + 1; // npos + 1 is the start of the file
    const std::string_view line = before.substr(lineStart);
    const auto isCharacterStart = [](char byte) { return (byte & 0xc0) != 0x80; };
    return {std::ranges::count(before, '\n') + 1,
            std::ranges::count_if(line, isCharacterStart) + 1};
}

nlohmann::json parseJson(std::string_view content, std::string_view source) {
    try {
        return nlohmann::json::parse(content);
    } catch (const nlohmann::json::parse_error& fault) {
        // The library counts from 1, and names the byte after the last it read.
        const auto [line, column] = lineAndColumn(content, fault.byte == 0 ? 0 : fault.byte - 1);
        // Its message starts with a place of its own, after which comes what went wrong.
        const std::string_view what = fault.what();
        const std::size_t placeEnd = what.find(": ");
        const std::string_view reason =
            placeEnd == std::string_view::npos ? what : what.substr(placeEnd + 2);
        constexpr std::size_t longestReason = 200;
        refuse(source, fmt::format("line {}, column {}: {}", line, column,
                                   printable(reason, longestReason)));
    }
}

} // namespace

Settings Settings::parse(std::string_view content, std::string_view source) {
    const auto json = parseJson(content, source);
    if (!json.is_object()) {
        refuse(source, "this is no JSON object: it must start with {");
    }
    const auto text = [&](const char* key) {
        if (!json.contains(key) || !json[key].is_string()) {
            refuse(source, fmt::format("it needs a text under \"{}\"", key));
        }
        return json[key].get<std::string>();
    };

    Settings settings;
    settings.platformName = json.contains("platformName") ? text("platformName") : "Android";
    if (std::ranges::find(platforms, settings.platformName) == platforms.end()) {
        refuse(source, fmt::format(R"("platformName" is "{}", which is none of {})",
                                   printable(settings.platformName), fmt::join(platforms, ", ")));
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
