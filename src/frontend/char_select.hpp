#pragma once

#include "services/game_scene.hpp"

namespace flourfling {

/// The level select comes back to this scene without rebuilding it, so its listeners are attached
/// at each entry.
class CharSelect : public GameScene {
public:
    explicit CharSelect(Services& services);

    void enter() override;
    bool onKey() override;

private:
    void exit() override;
    void onCharacterTouch(Character character);

    Image* zhiImg_;
    Image* lyonImg_;
};

} // namespace flourfling
