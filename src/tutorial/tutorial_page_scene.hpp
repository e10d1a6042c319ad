#pragma once

#include "services/game_scene.hpp"
#include "tutorial/tutorial_pages.hpp"

#include <map>
#include <vector>

namespace flourfling {

/// A guide says what the page is about, over a veil; then screenshots of the game act it out.
class TutorialPageScene : public GameScene {
public:
    TutorialPageScene(Services& services, TutorialPageDefinition page);

    void enter() override;
    bool onKey() override;

private:
    struct Speaker {
        DisplayObject* pose;
        DisplayObject* words;
    };

    void addDemonstration(const Localization& texts);
    void addButtons();
    void addGuide(const Localization& texts);
    template <typename T, typename... Args>
    T& addFadedOut(Vec2 position, Args&&... args);

    void startIntro();
    void changeScreens();
    void fade(const std::vector<DisplayObject*>& objects, float alpha, GameTime delay,
              GameTime time);

    TutorialPageDefinition page_;
    /// The screenshots and the finger, by CycleStep::element.
    std::map<int, DisplayObject*> elements_;
    /// The bar and its text, on a page that has them.
    std::vector<DisplayObject*> caption_;
    DisplayObject* greyRect_ = nullptr;
    DisplayObject* dialogueBubble_ = nullptr;
    DisplayObject* tutorialQ_ = nullptr;
    std::vector<Speaker> speakers_;
};

} // namespace flourfling
