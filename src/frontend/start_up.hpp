#pragma once

#include "services/game_scene.hpp"

namespace flourfling {

/// The loading screen.
class Intro : public GameScene {
public:
    explicit Intro(Services& services);

    void enter() override;

private:
    void exit() override;
};

/// Three flags, shown until a language has been chosen once.
class LangSelection : public GameScene {
public:
    explicit LangSelection(Services& services);

    void enter() override;

private:
    void exit() override;
};

} // namespace flourfling
