/*
 * Shows pages by switching the visibility of objects that were all built up front.
 */
#pragma once

#include "frontend/confirm_popup.hpp"
#include "services/game_scene.hpp"

#include <optional>
#include <vector>

namespace flourfling {

/// The campaign's levels as cupcakes, twelve to a page. Rebuilt for every showing.
class LevelSelect : public GameScene {
public:
    explicit LevelSelect(Services& services);

    void enter() override;
    bool onKey() override;

private:
    struct OnPage {
        int page;
        DisplayObject* object;
    };

    void exit() override;

    void addArrow(int page, Vec2 position, std::string_view image, int toPage);
    void addLevels();
    template <typename T, typename... Args>
    T& addForLevel(int levelNumber, Vec2 offset, Args&&... args);

    void showPage(int page);
    void onLevelIconTouch(int levelNumber);
    void onConfirmOk();

    // Holds just the objects tied to one page; the background and the back button are left out and
    // so stay visible throughout.
    std::vector<OnPage> paged_;
    // Optional so that it can be constructed after the levels; it holds a value once the
    // constructor is done.
    std::optional<ConfirmPopup> popup_;
};

} // namespace flourfling
