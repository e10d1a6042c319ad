#pragma once

#include "platform/audio/audio.hpp"
#include "platform/input/touch_router.hpp"
#include "platform/phone/advert_client.hpp"
#include "platform/phone/alert.hpp"
#include "platform/phone/game_services_client.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "platform/storage/folder_lock.hpp"
#include "platform/storage/preferences.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace flourfling {

/// What differs between the game in its window and the game under a tool.
struct Environment {
    Resources resources;
    /// With none, nothing is written to disk.
    ClaimedFolder dataFolder;
    AudioOutput audioOutput = AudioOutput::none;
    std::uint32_t seed = 0;
};

/// What the game tells the platform about itself.
struct PlatformConfig {
    std::string platformName;
    std::span<const FontFace> fonts;
    PhoneTheme theme;
    std::vector<LeaderboardInfo> leaderboards;
};

/// The phone that the game was designed for, as far as the game can tell.
class Platform {
public:
    Platform(Renderer& renderer, Environment environment, PlatformConfig config);

    // For the game.

    [[nodiscard]] const Resources& resources() const { return resources_; }
    [[nodiscard]] Stage& stage() { return stage_; }
    [[nodiscard]] SceneManager& scenes() { return scenes_; }
    [[nodiscard]] Audio& audio() { return audio_; }
    [[nodiscard]] Preferences& preferences() { return preferences_; }
    [[nodiscard]] AdvertClient& ads() { return ads_; }
    [[nodiscard]] GameServicesClient& gameServices() { return gameServices_; }

    /// Only Android has a back key and a leaderboards screen.
    [[nodiscard]] bool isAndroid() const { return config_.platformName == "Android"; }

    void showAlert(const Lifetime& owner, Alert alert);
    void requestExit() { isExitRequested_ = true; }

    // For whoever drives it: first the input that has come, then step(), then draw.

    void touch(TouchPhase phase, Vec2 position);
    void backKey();

    /// Carries out the scene changes and closings that handlers have asked for.
    void settle();

    /// Advances the game by one `stepTime`, and writes what was saved in it.
    void step();

    /// Changes no state.
    void describeFrame(DrawList& out) const;

    /// Before each frame: after a resize across the density that takes the other set of pictures,
    /// gives the pictures in use some more of it. Whether the frame changed for it.
    bool matchDensity() { return stage_.pictures.matchDensity(); }

    /// How many of the coming steps would change nothing that the game shows or keeps, if no
    /// input came: none while anything moves or waits to be saved, and Steps::max() while only
    /// input can change the game.
    [[nodiscard]] Steps stillSteps() const;

    /// Passes over steps that stillSteps() counts, as if they had been run.
    void skipStillSteps(Steps steps) { stage_.clock.skip(steps); }

    [[nodiscard]] bool isExitRequested() const { return isExitRequested_; }
    [[nodiscard]] const SystemScreen* systemScreen() const { return systemScreens_.top(); }

private:
    /// Once for each spell of failing saves, over whatever is shown: a player with no terminal
    /// would otherwise play on, losing progress unawares.
    void tellOfFailingSaves();

    Resources resources_;
    PlatformConfig config_;
    ClaimedFolder dataFolder_;
    Stage stage_;
    Audio audio_;
    Preferences preferences_;
    Preferences leaderboardScores_;
    SceneManager scenes_;
    SystemScreens systemScreens_;
    TouchRouter touches_;
    LocalAdvertClient ads_;
    LocalGameServicesClient gameServices_;
    bool isExitRequested_ = false;
    bool isSaveFailureTold_ = false;
    /// Owns the alerts that the platform shows of its own accord.
    Lifetime alerts_;
};

} // namespace flourfling
