#pragma once

#include "level/camera.hpp"
#include "level/level_rules.hpp"
#include "level/shot.hpp"
#include "level/slingshot.hpp"
#include "services/game_scene.hpp"

#include <functional>
#include <memory>

namespace flourfling {

/// The slingshot game: one kitchen, played under one mode's rules. An instance is one run; every
/// way back into a level purges it first, so there is no state to reset.
class LevelScene : public GameScene {
public:
    using RulesFactory = std::function<std::unique_ptr<LevelRules>(LevelScene&)>;

    /// When `makeRules` is called, only services(), scope(), view() and world() are ready.
    LevelScene(Services& services, Kitchen kitchen, const RulesFactory& makeRules);

    void enter() override;
    void overlayEnded(std::string_view name) override;
    bool onKey() override;

    // For the rules.

    using GameScene::scope;
    using GameScene::services;
    [[nodiscard]] World& world() { return world_; }
    [[nodiscard]] const LevelState& state() const { return state_; }

    /// Starts the camera's intro and arms the obstacles; only the first call does anything.
    void beginPlay();

    /// Stops play, puts the item away and shows `resultOverlay`.
    void endRun(std::string_view resultOverlay);

private:
    void exit() override;

    void loadNextItem();
    void onFrame();
    void spinItem();
    void onRetryShot();
    void touchNext(Slot slot);
    void onQuitAlert(std::size_t button);

    Kitchen kitchen_;
    LevelState state_;
    World world_;
    Item item_;
    Obstacles obstacles_;
    std::unique_ptr<LevelRules> rules_;
    Hud hud_;
    Image& retryShoot_button_;
    Slingshot slingshot_;
    Shot shot_;
    Camera camera_;

    /// Refuses shelf swaps and retries.
    Cooldown cooldownTouch_;
    bool hasPlayBegun_ = false;
};

} // namespace flourfling
