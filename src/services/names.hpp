/*
 * Fixes the scene names and the counts that other code builds on. The constant names view string
 * literals, so they last for the whole program and can be kept as views. The two functions build a
 * new string on each call, and a view of it is valid only while that string lives.
 */
#pragma once

#include "platform/scenes/scene_manager.hpp"

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace flourfling {

// Also the size of LevelTable and a factor in the range of starsTotalCA, 3 * 36 = 108.
inline constexpr int levelCount = 36;
inline constexpr int tutorialPageCount = 7;

/// The fade of most scene changes.
inline constexpr Transition fadeOptions{200ms};

/// Scenes reach each other by these names alone.
namespace scene {

inline constexpr std::string_view intro = "intro";
inline constexpr std::string_view langSelection = "langSelection";
inline constexpr std::string_view menu = "menu";
inline constexpr std::string_view charSelect = "charSelect";
inline constexpr std::string_view levelSelect_campaign = "levelSelect_campaign";
inline constexpr std::string_view recipeOverlayCA = "recipeOverlayCA";
inline constexpr std::string_view endGameBakeWinOverlayCA = "endGameBakeWinOverlayCA";
inline constexpr std::string_view endGameBakeLoseOverlayCA = "endGameBakeLoseOverlayCA";
inline constexpr std::string_view endGameJudgeWinOverlayCA = "endGameJudgeWinOverlayCA";
inline constexpr std::string_view endGameJudgeLoseOverlayCA = "endGameJudgeLoseOverlayCA";
inline constexpr std::string_view TT_difficultySelect = "TT_difficultySelect";
inline constexpr std::string_view TT_levelEasy = "TT_levelEasy";
inline constexpr std::string_view TT_levelNormal = "TT_levelNormal";
inline constexpr std::string_view TT_levelHard = "TT_levelHard";
inline constexpr std::string_view endGameTTOverlay_easy = "endGameTTOverlay_easy";
inline constexpr std::string_view endGameTTOverlay_normal = "endGameTTOverlay_normal";
inline constexpr std::string_view endGameTTOverlay_hard = "endGameTTOverlay_hard";

// Level 7 gives "CA_level007". LevelNameKey accepts a saved name only if it equals one of these,
// so a changed format would make names already saved read as absent.
inline std::string campaignLevel(int levelNumber) {
    return fmt::format("CA_level{:03}", levelNumber);
}

inline std::string tutorialPage(int pageNumber) {
    return fmt::format("tutorial{:02}", pageNumber);
}

} // namespace scene
} // namespace flourfling
