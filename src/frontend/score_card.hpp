#pragma once

#include "frontend/campaign_overlay.hpp"

namespace flourfling {

/// The figures of the run, line by line, beside the player's baker; then it calls the judge.
class ScoreCard : public CampaignOverlay {
public:
    ScoreCard(Services& services, Outcome outcome);

    void enter() override;

private:
    void addPanel();
    void addLines();
    void addBakers();
    void fadeIn(DisplayObject& object, Tween tween);

    Outcome outcome_;
    /// All but the other baker hang from this point, on the screen's left edge.
    Vec2 top_;
};

} // namespace flourfling
