#pragma once

#include "services/services.hpp"
#include "timetrial/trial_definition.hpp"

#include <memory>

namespace flourfling {

/// The level scene under the trial's rules: one recipe over and over, from a shelf that never
/// runs out, against a clock that every hit winds back.
std::unique_ptr<Scene> makeTrial(Services& services, const TrialDefinition& trial);

} // namespace flourfling
