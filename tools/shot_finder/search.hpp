#pragma once

#include "harness/player.hpp"

#include <optional>

namespace flourfling {

struct Aim {
    /// How long to wait first, for what moves to be in the right place.
    Steps delay{};
    Vec2 pull;
};

enum class Goal { itemInBowl, honeyInBowl };

/// Plays the shot, and waits until its goal is reached or out of reach.
bool play(Player& player, const Aim& aim, Goal goal);

struct FoundAim {
    Aim aim;
    /// How many of the nearly equal shots succeed as well.
    int goodNeighbours = 0;
};

inline constexpr int neighbourCount = 10;

/// Tries shots at random in copies of the process, so the game itself is left as it is. Prefers a
/// shot with good neighbours, which is likely to survive a small change to the game.
std::optional<FoundAim> findAim(Player& player, Goal goal);

} // namespace flourfling
