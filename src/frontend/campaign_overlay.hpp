#pragma once

#include "services/game_scene.hpp"

namespace flourfling {

enum class Outcome { win, loss };

/// A card over a campaign level, which only its own buttons or its timer can dismiss.
class CampaignOverlay : public GameScene {
public:
    bool onKey() override { return true; }

protected:
    using GameScene::GameScene;
};

} // namespace flourfling
