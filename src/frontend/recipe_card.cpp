/*
 * Shows the recipe of the chosen level on a tilted card with an OK button. The constructor reads
 * the saved level number, turns it into a text key through itemReq(), and has the localised text
 * filled in with line breaks. The finished list is then measured, since its length decides where
 * the button goes. Touching the button hides the overlay.
 */
#include "frontend/recipe_card.hpp"

#include "platform/display/text.hpp"

#include <algorithm>
#include <array>

namespace flourfling {
namespace {

// These are keys, so their uneven spelling of "x 1" stays; the locale files even it out.
constexpr std::array<std::string_view, levelCount> recipes{
    "Powder     x 1%sEgg     x 1",
    "Powder     x 1%sCream     x 1%sEgg     x 1",
    "Egg     x 1%sFlour     x 1",
    "Butter     x 1%sCherry     x 1%sLemon     x 1",
    "Powder     x 1%sEgg     x 1%sFlour     x 1",
    "Powder     x 1%sSprinkles     x 1",
    "Chocolate     x 1%sEgg     x 2%sMilk     x 1",
    "Butter     x 1%sCream     x 1%sLemon     x 1",
    "Powder     x 1%sFlour     x 1%sStrawberry     x 1",
    "Berry     x 1%sCream     x 1%sEgg     x 1",
    "Egg     x 2%sMilk     x 1",
    "Powder     x 2%sEgg     x 2",
    "Chocolate     x 1%sCream     x 1%sLemon     x 1",
    "Powder     x 1%sButter     x 1%sCherry     x 1",
    "Honey     x 1%sEgg     x 1%sFlour     x 1%sStrawberry     x 1",
    "Powder     x 1%sChocolate     x 1%sLemon     x 1",
    "Berry     x 1%sEgg     x 1%sMilk     x 1%sSprinkles     x 1",
    "Butter     x 1%sCherry     x 1%sCream     x 1%sEgg     x 1",
    "Chocolate     x 1%sFlour     x 1%sLemon     x 1%sStrawberry     x 1",
    "Powder     x 1%sBerry     x 1%sButter     x 1%sMilk     x 1",
    "Honey     x 1%sChocolate     x 1%sEgg     x 1%sLemon     x 1%sSprinkles     x 1",
    "Powder     x 1%sCherry     x 1%sCream     x 1%sFlour     x 1",
    "Butter     x 1%sChocolate     x 1%sMilk     x 1%sStrawberry     x 1",
    "Powder     x 1%sCream     x1%sEgg     x1%sLemon     x1%sSprinkles     x 1",
    "Berry     x 1%sButter     x1%sChocolate     x1%sFlour     x1%sMilk     x1",
    "Cherry     x 1%sChocolate     x 1%sCream     x 1%sLemon     x 1%sStrawberry     x 1",
    "Powder     x 1%sBerry     x 1%sEgg     x 1%sFlour     x 1%sMilk     x 1",
    "Butter     x 1%sChocolate     x1%sCream     x1%sLemon     x1%sSprinkles     x1",
    "Powder     x 1%sBerry     x1%sEgg     x1%sFlour     x1%sStrawberry     x1",
    "Powder     x 1%sButter     x1%sChocolate     x1%sEgg     x1%sMilk     x1%sStrawberry     x 1",
    "Powder     x 1%sCherry     x 1%sCream     x 1%sFlour     x 1%sLemon     x 1%sSprinkles     x "
    "1",
    "Powder     x 1%sBerry     x1%sButter     x1%sChocolate     x1%sMilk     x1%sStrawberry     x1",
    "Cherry     x 1%sCream     x 1%sEgg     x 1%sFlour     x 1%sLemon     x 1%sSprinkles     x 1",
    "Powder     x 1%sButter     x1%sCream     x1%sEgg     x1%sMilk     x1%sStrawberry     x1",
    "Honey     x 1%sPowder     x 1%sCherry     x1%sChocolate     x1%sEgg     x1%sFlour     "
    "x1%sMilk     x1",
    "Powder     x 1%sBerry     x 1%sChocolate     x 1%sCream     x 1%sFlour     x 1%sLemon     x 1",
};

constexpr Vec2 cardCentre{600, 360};
// Shared by the heading and the list, so that both slope alike.
constexpr float tilt = -7;
// The longest recipe is that of level 35, whose seven ingredients are joined by six "%s". A longer
// recipe needs a higher value here, or its last gaps get no line break.
constexpr std::size_t mostLines = 7;

} // namespace

// Levels count from 1 and the array from 0, so level 1 reads entry 0 and level 35 entry 34. Level
// 0 becomes -1, which the cast turns into a huge index, and at() then throws std::out_of_range.
// The view points at a string literal, so it stays valid for the whole run.
std::string_view itemReq(int levelNumber) {
    return recipes.at(static_cast<std::size_t>(levelNumber - 1));
}

RecipeCard::RecipeCard(Services& services) : CampaignOverlay(services) {
    const Localization texts = services.texts();
    // Offers six line breaks, one for each gap of the longest recipe. The two lines of level 1
    // have one gap and need just the first.
    const std::string list = texts.str(itemReq(services.save.get(key::selectedCAnumber)),
                                       std::vector<std::string>(mostLines - 1, "\n"));

    view().add<Image>(cardCentre, "assets/recipe.png").setScale({0.75F, 0.9F});
    view()
        .add<Text>(cardCentre + Vec2{-60, -150}, texts.str("Recipe:"),
                   TextStyle{.font = font::secretRecipe, .size = 70, .color = black})
        .setRotation(tilt);

    // The longest list runs down to where the button usually stands.
    const bool isLongest = std::ranges::count(list, '\n') == mostLines - 1;
    // The button stands at x 640, or at x 750 beside the seven-line list; y is 660 in both cases.
    auto& okButton =
        view().add<Image>(cardCentre + Vec2{isLongest ? 150.F : 40.F, 300}, "assets/ok.png");
    okButton.setScale(0.75F);
    okButton.onTouch(scope(), TouchPhase::ended, [&services] { services.scenes.hideOverlay(); });

    auto& itemsNeededTxt =
        view().add<Text>(cardCentre + Vec2{-40, -100}, list,
                         TextStyle{.font = font::secretRecipe, .size = 45, .color = black});
    // Anchored by its top, the list grows downwards from one fixed point whatever its number of
    // lines.
    itemsNeededTxt.setAnchor(topCentre);
    itemsNeededTxt.setRotation(tilt);
}

} // namespace flourfling
