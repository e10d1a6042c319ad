#pragma once

// What several screens have in common.

#include "platform/display/button.hpp"
#include "platform/graphics/fonts.hpp"

#include <array>
#include <string_view>

namespace flourfling {

namespace font {

inline constexpr std::string_view andikaBasic = "Andika Basic";
inline constexpr std::string_view comicNeueBold = "Comic Neue Bold";
inline constexpr std::string_view domesticManners = "Domestic Manners";
inline constexpr std::string_view secretRecipe = "Secret Recipe";
inline constexpr std::string_view eraser = "Eraser";
inline constexpr std::string_view fatFreddieContour = "Fat Freddie Contour";

} // namespace font

inline constexpr std::array<FontFace, 6> fontFaces{{
    {font::andikaBasic, "fonts/AndikaNewBasic-R.ttf", 1, 1.25F},
    {font::comicNeueBold, "fonts/ComicNeue-Bold.otf"},
    {font::domesticManners, "fonts/Domestic_Manners.ttf"},
    // At size 45 its lines fall on the recipe card's rules, 50 apart.
    {font::secretRecipe, "fonts/KaushanScript-Regular.otf", 0.93F, 1.19F},
    {font::eraser, "fonts/CabinSketch-Bold.ttf", 1.2F, 0.98F},
    {font::fatFreddieContour, "fonts/LeckerliOne-Regular.ttf"},
}};

inline constexpr ButtonLook backButtonLook{"assets/buttons/back1.png", "assets/buttons/back2.png"};
inline constexpr float backButtonScale = 0.8F;

/// The top edge of the screens that end a run. They sink a little on a tall screen.
inline float endTopY(const Screen& screen) {
    return 20 + 0.165F * screen.letterboxOffset();
}

/// The anchor of a picture or text that hangs from the middle of its top edge.
inline constexpr Vec2 topCentre{0.5F, 0};

} // namespace flourfling
