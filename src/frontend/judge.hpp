#pragma once

#include "frontend/campaign_overlay.hpp"

namespace flourfling {

/// Mossip tastes the cake. The player leaves by the menu button or the restart button.
class Judge : public CampaignOverlay {
public:
    Judge(Services& services, Outcome outcome);

private:
    void addButton(Vec2 position, std::string_view image, Action action);
    void restartLevel();
};

} // namespace flourfling
