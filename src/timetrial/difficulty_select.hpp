/*
 * Declares the screen that leads to the three trials, or back to the menu by button or key.
 */
#pragma once

#include "services/game_scene.hpp"

namespace flourfling {

class DifficultySelect : public GameScene {
public:
    explicit DifficultySelect(Services& services);

    void enter() override;
    bool onKey() override;

private:
    void addTrialButton(float y, std::string_view image, std::string_view trial);
};

} // namespace flourfling
