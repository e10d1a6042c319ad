#pragma once

#include "platform/time/tweens.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace flourfling {

/// What the guide looks like and says for a while.
struct Speech {
    std::string_view pose;
    std::string_view key;
    float fontSize = 0;
    /// If there is one, it starts a new line.
    std::string_view secondKey;
};

struct Caption {
    std::string_view key;
    float fontSize = 0;
};

/// One change in a cycle of the demonstration; its delay counts from the cycle's start.
struct CycleStep {
    /// In place of a screenshot's number.
    static constexpr int finger = 0;

    int element = finger;
    Tween tween;
};

struct Demonstration {
    /// The first cycle starts one period after this.
    GameTime loopStartDelay = 10ms;
    GameTime loopPeriod = 5000ms;
    std::vector<CycleStep> cycleSteps;
};

struct TutorialPageDefinition {
    int pageNumber = 0;
    /// The numbers of assets/tutorials/tutorialNN.jpg, back to front.
    std::vector<int> screenshots;
    Speech speech;
    /// Takes the place of the first at `poseChangeTime`.
    std::optional<Speech> secondSpeech;
    GameTime poseChangeTime{};
    GameTime introEndTime = 4500ms;
    std::optional<Caption> caption;
    std::optional<Vec2> fingerStart;
    std::optional<Demonstration> demonstration;
    /// When the page goes back to the menu by itself.
    std::optional<GameTime> autoReturnTime;
};

std::vector<TutorialPageDefinition> tutorialPages();

} // namespace flourfling
