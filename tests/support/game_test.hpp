#pragma once

#include "harness/headless_game.hpp"
#include "harness/inspect.hpp"
#include "harness/routes.hpp"
#include "harness/temp_folder.hpp"
#include "platform/display/sprite.hpp"
#include "support/matchers.hpp"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace flourfling {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

/// The whole game, launched on an empty data folder.
class GameTest : public testing::Test {
protected:
    GameTest() { relaunch(); }

    /// Ends the program and starts it again on the same data folder.
    void relaunch(PixelSize size = {1280, 720});

    /// Runs a script of tests/replays/, to its end or up to the first line that holds `stopAt`.
    void replay(std::string_view name, std::string_view stopAt = {});

    /// From the launch to the first aim, in any level.
    void playLevel(int levelNumber);

    /// Leaves a level by its quit alert.
    void quit();

    /// Launches the item and puts it at `position` with `velocity`, to stage a particular contact.
    void throwFrom(Vec2 position, Vec2 velocity = {});
    void dropInBowl(DisplayObject& falling);

    /// Lands the loaded item, and waits for the next.
    void land();

    [[nodiscard]] Platform& platform() const { return game->platform(); }
    [[nodiscard]] SaveData save() const { return SaveData(platform().preferences()); }
    [[nodiscard]] std::string overlay() const { return platform().scenes().overlayName(); }
    [[nodiscard]] DisplayObject& object(std::string_view name) const;
    [[nodiscard]] Sprite& sprite(std::string_view name) const;
    [[nodiscard]] Sprite& item() const { return sprite("item"); }

    /// What is neither hidden nor wholly faded out, in drawing order; under a system screen, its
    /// own.
    [[nodiscard]] std::vector<std::string> texts() const;
    [[nodiscard]] std::vector<std::string> pictures() const;

    /// The four scores on the leaderboards screen, opened from the menu.
    std::vector<std::string> topScores();

    TempFolder dataFolder;
    std::unique_ptr<HeadlessGame> game;

private:
    [[nodiscard]] std::vector<DisplayObject*> seen() const;
};

} // namespace flourfling
