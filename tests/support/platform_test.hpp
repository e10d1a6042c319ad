#pragma once

#include "game/game.hpp"
#include "harness/player.hpp"
#include "services/look.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace flourfling {

using testing::ElementsAre;
using testing::IsEmpty;

/// The platform with no game on it.
class PlatformTest : public testing::Test {
protected:
    /// An action that only writes down that it ran.
    Action noting(std::string event) {
        return [this, text = std::move(event)] { events.push_back(text); };
    }

    /// Those since the last call.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    Renderer renderer{{1280, 720}};
    Platform platform{renderer,
                      {Resources::ofThisProgram(programName)},
                      {.platformName = "Android", .fonts = fontFaces}};
    Player player{platform, [this] { platform.step(); }};
    Scope scope{platform.stage().clock};
    std::shared_ptr<Group> root = std::make_shared<Group>(platform.stage());
};

} // namespace flourfling
