/*
 * Declares the scene with the main buttons, the top scores and the change of language, entered and
 * left through the hooks of GameScene.
 */
#pragma once

#include "frontend/languages.hpp"
#include "services/game_scene.hpp"

namespace flourfling {

class Menu : public GameScene {
public:
    explicit Menu(Services& services);

    void enter() override;
    bool onKey() override;

private:
    void exit() override;

    void addButton(float x, ButtonLook look, Action action);
    void purgeEarlierScenes();
    void showTopScores();
    void changeLanguage(const Language& language);
};

} // namespace flourfling
