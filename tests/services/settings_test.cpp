/*
 * Parses settings texts and checks which are taken and how a refusal is worded. The cases start
 * from one valid text or from short broken ones, and the message has to name the place and the
 * problem, stay short and tell the player how to keep their edit.
 */
#include "services/settings.hpp"
#include "support/matchers.hpp"

#include <fmt/format.h>

namespace flourfling {
namespace {

// The field goes in front of the others, so it must bring its own comma; an empty one leaves the
// platform out. Doubled braces come out as single ones.
std::string settingsWith(std::string_view platformField) {
    return fmt::format(R"({{{} "appID": "", "starsLeaderboard": "a", "cakesEasyLeaderboard": "b",
                         "cakesNormalLeaderboard": "c", "cakesHardLeaderboard": "d"}})",
                       platformField);
}

TEST(SettingsTest, OnlyAKnownPlatformIsTakenAndNoneMeansAndroid) {
    EXPECT_EQ(Settings::parse(settingsWith("")).platformName, "Android");
    for (const std::string_view known : Settings::platforms) {
        EXPECT_EQ(Settings::parse(settingsWith(fmt::format(R"("platformName": "{}",)", known)))
                      .platformName,
                  known);
    }
    // An empty name is refused although a missing one is accepted, and case matters.
    for (const char* unknown : {"", "android", "Windows"}) {
        EXPECT_THAT(
            [&] {
                static_cast<void>(Settings::parse(
                    settingsWith(fmt::format(R"("platformName": "{}",)", unknown))));
            },
            throwsErrorWith(fmt::format(
                R"(settings.json: "platformName" is "{}", which is none of Android, Linux)",
                unknown)));
    }
}

TEST(SettingsTest, WhatIsWrongIsPlacedAndThePlayerIsToldHowToKeepTheirEdit) {
    const std::string good = settingsWith("");
    // The first case lacks its closing brace. Its column includes the indentation inside the text
    // of settingsWith(), so moving that text changes the 84. In the second, the extra comma is the
    // 16th character, as ñ counts as one although it takes two bytes.
    const std::vector<std::pair<std::string, std::string>> cases{
        {good.substr(0, good.size() - 1), "line 2, column 84: syntax error while parsing object"},
        {"{\n  \"appID\": \"ñ\",,\n}", "line 2, column 16: syntax error"},
        {"\n\n\n", "line 4, column 1: syntax error while parsing value - unexpected end of input"},
        {"{\"appID\": \"\x1b[2J\"}", "line 1, column 12: syntax error while parsing value - "
                                     "invalid string: control character U+001B (ESC)"},
        {"[1, 2]", "this is no JSON object"},
        {R"({"appID": 7})", R"(it needs a text under "appID")"},
    };
    for (const auto& [text, problem] : cases) {
        const std::string& content = text;
        EXPECT_THAT([&] { static_cast<void>(Settings::parse(content, "/games/settings.json")); },
                    testing::ThrowsMessage<Error>(testing::AllOf(
                        testing::StartsWith("/games/settings.json: " + problem),
                        testing::HasSubstr("Mend that in the file"),
                        testing::HasSubstr("move the file away, which keeps your copy"))))
            << content;
    }
}

TEST(SettingsTest, AHugeOrHostileValueIsEchoedShortAndEscaped) {
    // This one is valid JSON and fails as an unknown platform. The other name holds raw control
    // characters, which JSON forbids in a string, and they must not come back unescaped in the
    // message.
    const std::string huge(500'000, 'x');
    for (const std::string& name : {huge, std::string("\x1b]0;owned\x07")}) {
        try {
            static_cast<void>(
                Settings::parse(settingsWith(fmt::format(R"("platformName": "{}",)", name))));
            // Reached when parse() accepts the text; without this line the test would pass without
            // checking anything.
            ADD_FAILURE() << "taken";
        } catch (const Error& refused) {
            const std::string_view message = refused.what();
            EXPECT_LT(message.size(), 500U);
            EXPECT_EQ(message.find_first_of("\x1b\x07"), std::string_view::npos) << message;
        }
    }
}

} // namespace
} // namespace flourfling
