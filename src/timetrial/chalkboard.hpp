#pragma once

#include "platform/display/group.hpp"
#include "platform/display/text.hpp"
#include "services/localization.hpp"

#include <chrono>
#include <string>

namespace flourfling {

/// The trial's clock and its count of cakes.
class Chalkboard {
public:
    Chalkboard(Group& view, const Screen& screen, const Localization& texts);

    void show(std::chrono::seconds timeLeft, int cakesCompleted);

private:
    std::string timeLabel_;
    std::string cakesLabel_;
    Text& timeLeftTxt_;
    Text& cakesTxt_;
};

} // namespace flourfling
