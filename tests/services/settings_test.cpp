#include "services/settings.hpp"
#include "support/matchers.hpp"

#include <fmt/format.h>

namespace flourfling {
namespace {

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

} // namespace
} // namespace flourfling
