#pragma once

#include "campaign/level_definition.hpp"
#include "services/services.hpp"

#include <memory>

namespace flourfling {

/// The level scene under the campaign's rules: a fixed stock of shots and one recipe to complete.
std::unique_ptr<Scene> makeCampaignLevel(Services& services, const LevelDefinition& level);

} // namespace flourfling
