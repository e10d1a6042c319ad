#pragma once

#include "frontend/campaign_overlay.hpp"

namespace flourfling {

/// The recipe of the level chosen last.
class RecipeCard : public CampaignOverlay {
public:
    explicit RecipeCard(Services& services);
};

/// The localisation key of a level's recipe: its lines, joined by "%s".
std::string_view itemReq(int levelNumber);

} // namespace flourfling
