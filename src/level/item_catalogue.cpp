/*
 * Holds the fixed numbers of each item kind and answers lookups by kind. The table gives body
 * name, display key, weight text, density and jello divisor; bodyElements() joins a row to the
 * kind's outline, while the sling's divisors are chosen by a switch because some depend on the
 * pull's direction.
 */
#include "level/item_catalogue.hpp"

#include "data/outlines.hpp"

#include <array>

namespace flourfling {
namespace {

// Rows must stay in the order of ItemKind, since traitsOf() finds them by position alone: egg is 7
// and reads row 6.
constexpr std::array<ItemTraits, itemKindCount> catalogue{{
    {"itemBakingpowder", "Powder", "100g", 5.5F, 7.8F},
    {"itemBerry", "Berry", "15g", 12, 8.2F},
    {"itemButter", "Butter", "200g", 3.8F, 6.4F},
    {"itemCherry", "Cherry", "15g", 9.5F, 8.2F},
    {"itemChocolate", "Chocolate", "150g", 4, 6.6F},
    {"itemCream", "Cream", "300g", 3, 6.2F},
    {"itemEgg", "Egg", "40g", 4.5F, 8},
    {"itemFlour", "Flour", "1000g", 2.5F, 5.8F},
    {"itemLemon", "Lemon", "80g", 10, 7.9F},
    {"itemMilk", "Milk", "800g", 2.9F, 6},
    {"itemSprinkles", "Sprinkles", "30g", 3.3F, 8},
    {"itemStrawberry", "Strawberry", "20g", 7, 8.2F},
}};

constexpr float itemFriction = 0.3F;

} // namespace

const ItemTraits& traitsOf(ItemKind kind) {
    return catalogue.at(static_cast<std::size_t>(kindIndex(kind) - 1));
}

BodyDefinition bodyElements(ItemKind kind) {
    const ItemTraits& traits = traitsOf(kind);
    const Material material{.bounce = 0, .friction = itemFriction, .density = traits.density};
    return {.myName = std::string(traits.bodyName),
            .fixtures = {{itemShape(kindIndex(kind)), material}}};
}

// A row with one pair uses it for the band as well. A berry pulled by (-60, 40) gets pouch (40,
// 20) and band (40, 40), so the pouch lies (-1.5, 2) beyond it and the band's ends (-1.5, 1).
SlingBandDivisors slingBandDivisors(ItemKind kind, Vec2 pull) {
    using enum ItemKind;
    using Row = SlingBandDivisors;
    switch (kind) {
    case bakingpowder:
        return {{15, 11}};
    case berry:
        return pull.x <= 0 ? Row{{40, 20}, {40, 40}} : Row{{30, 20}, {30, 30}};
    case butter:
        return {{10, 10}};
    case cherry:
        return {{30, 20}, {30, 30}};
    case chocolate:
        return pull.x <= 0 ? Row{{15, 10}, {10, 10}} : Row{{10, 10}};
    case cream:
        return pull.y <= 0 ? Row{{13, 12}, {13, 13}} : Row{{13, 8}};
    case egg:
        return pull.x <= 0 ? Row{{15, 15}} : Row{{20, 15}, {17, 17}};
    case flour:
        return pull.y <= 0 ? Row{{10, 9}, {10, 10}} : Row{{10, 7}};
    case lemon:
        return {{40, 20}};
    case milk:
        // Zero counts as downward here, unlike for cream and flour: a level pull gives (10, 8).
        return pull.y < 0 ? Row{{10, 10}} : Row{{10, 8}};
    case sprinkles:
        return {{15, 10}, {pull.y < 0 ? 20.F : 10.F, 10}};
    case strawberry:
        return pull.x <= 0 ? Row{{40, 15}, {40, 30}} : Row{{30, 15}, {30, 30}};
    }
    return {};
}

} // namespace flourfling
