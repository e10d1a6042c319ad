#pragma once

#include "platform/physics/body.hpp"

#include <string_view>

namespace flourfling {

/// The value is the kind index, which is also the kind's frame in the item sheet.
enum class ItemKind {
    bakingpowder = 1,
    berry,
    butter,
    cherry,
    chocolate,
    cream,
    egg,
    flour,
    lemon,
    milk,
    sprinkles,
    strawberry,
};

inline constexpr int itemKindCount = 12;

constexpr int kindIndex(ItemKind kind) {
    return static_cast<int>(kind);
}

struct ItemTraits {
    std::string_view bodyName;
    /// The localisation key of the name.
    std::string_view displayKey;
    std::string_view weightText;
    float density;
    /// A jello answers a fall at vy with an impulse of vy divided by this.
    float jelloBounceDivisor;
};

const ItemTraits& traitsOf(ItemKind kind);

/// The static body that an item of this kind has while it waits in the fork.
BodyDefinition bodyElements(ItemKind kind);

/// In a pull, the pouch and the bands' ends lie beyond the item by the finger's offset divided by
/// these, so that they hug the far side of a small berry and of a big sack alike.
struct SlingBandDivisors {
    Vec2 pouch;
    Vec2 band = pouch;
};

SlingBandDivisors slingBandDivisors(ItemKind kind, Vec2 pull);

} // namespace flourfling
