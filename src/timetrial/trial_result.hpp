#pragma once

#include "services/game_scene.hpp"

namespace flourfling {

/// Ends a trial. It shows the best count of all runs, not this run's; and it leaves the back key
/// to the trial beneath.
class TrialResult : public GameScene {
public:
    TrialResult(Services& services, const CountKey& bestCakesKey);
};

} // namespace flourfling
