#pragma once

// The ways through the game that the tools and the tests all take, by touches alone.

#include "harness/player.hpp"

#include <string_view>

namespace flourfling {

/// Long enough for a change of scene to have faded in.
inline constexpr GameTime fadeTime = 250ms;

/// From the close of the recipe card, or the start of a trial, until the view rests on the fork.
inline constexpr GameTime introTime = 4000ms;

/// Puts a save with every level unlocked into a game that has just been launched.
void unlockAllLevels(Platform& platform);

/// From the launch, choosing English if asked. On the menu itself it does no harm.
void reachMenu(Player& player);

/// From the menu, as Zhi.
void reachLevelSelect(Player& player);

/// From the level select to the level's recipe card.
void enterLevel(Player& player, int levelNumber);

/// From the recipe card, with or without an advert over it, to the first aim.
void closeRecipeCard(Player& player);

/// From the launch to the first aim.
void startLevel(Player& player, int levelNumber);

/// From the menu to the trial's entry.
void enterTrial(Player& player, std::string_view sceneName);

/// From the score card to the verdict.
void awaitJudge(Player& player);

/// From the verdict to the level select, or to the recipe card of a new run.
void leaveJudge(Player& player);
void restartLevel(Player& player);

/// Where a finger takes hold of the item, with the view at rest.
Vec2 slingPoint(const Player& player);

/// Pulls by `pull` from the launch anchor and lets go.
void shoot(Player& player, Vec2 pull);

/// Waits until the next item sits in the fork and the view has come back to it, or the run has
/// ended. False if neither happens within `limit`.
bool awaitNextItem(Player& player, GameTime limit = 20s);

/// A feeble shot that falls to the floor.
void wasteShot(Player& player);

} // namespace flourfling
