#pragma once

#include "level/kitchen.hpp"
#include "services/save_keys.hpp"
#include "services/settings.hpp"

#include <chrono>
#include <optional>
#include <vector>

namespace flourfling {

struct TrialDefinition {
    std::string_view sceneName;
    /// A cake is one of each kind on its shelf.
    Kitchen kitchen;
    std::chrono::seconds trialStartTime;
    /// For every item that lands in the bowl.
    std::chrono::seconds trialTimeBonus;
    GameTime retryCooldown;
    /// The frame of the bowl's fill with none, one, two… of a cake's kinds in it.
    std::vector<int> fillFrameByProgress;
    CountKey bestCakesKey;
    std::string_view resultOverlay;
    /// Where a new best goes at once. The menu submits the others.
    std::optional<Leaderboard> timeoutLeaderboard;
};

/// Easy, normal and hard.
std::vector<TrialDefinition> trialDefinitions();

} // namespace flourfling
