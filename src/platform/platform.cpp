#include "platform/platform.hpp"

#include "platform/storage/safe_file.hpp"

#include <utility>

namespace flourfling {
namespace {

std::optional<std::filesystem::path> dataFile(const Environment& environment,
                                              std::string_view name) {
    return environment.dataFolder ? std::optional(environment.dataFolder->folder() / name)
                                  : std::nullopt;
}

constexpr std::string_view saveFile = "save.json";
constexpr std::string_view leaderboardsFile = "leaderboards.json";

} // namespace

Platform::Platform(Renderer& renderer, Environment environment, PlatformConfig config)
    : resources_(std::move(environment.resources)), config_(std::move(config)),
      dataFolder_(environment.dataFolder), stage_{.screen = renderer.screen(),
                                                  .pictures{resources_, renderer},
                                                  .fonts{resources_, renderer, config_.fonts},
                                                  .random = Random(environment.seed)},
      audio_(resources_, environment.audioOutput),
      preferences_(dataFile(environment, saveFile), dataFolder_),
      leaderboardScores_(dataFile(environment, leaderboardsFile), dataFolder_),
      scenes_(stage_.clock), ads_(stage_, systemScreens_, config_.theme),
      gameServices_(stage_, systemScreens_, config_.theme, config_.leaderboards,
                    leaderboardScores_) {
    // The folder is this game's alone now, so what a game killed while saving left is litter.
    for (const std::string_view name : {saveFile, leaderboardsFile}) {
        if (const auto file = dataFile(environment, name)) {
            removeLeftovers(*file);
        }
    }
}

void Platform::showAlert(const Lifetime& owner, Alert alert) {
    systemScreens_.open(
        std::make_unique<AlertScreen>(stage_, config_.theme, owner, std::move(alert)));
}

void Platform::touch(TouchPhase phase, Vec2 position) {
    touches_.deliver(phase, position);
    settle();
}

void Platform::backKey() {
    if (SystemScreen* screen = systemScreens_.top()) {
        screen->close();
    } else if (isAndroid() && !scenes_.onKey()) {
        requestExit();
    }
    settle();
}

void Platform::settle() {
    systemScreens_.removeClosed();
    scenes_.update();
    SystemScreen* screen = systemScreens_.top();
    touches_.setRoot(screen != nullptr ? &screen->view() : scenes_.touchRoot());
    if (stage_.pictures.isLoading()) {
        // Sets the new texts while other cores finish the pictures, rather than in the frame.
        DrawList frame;
        describeFrame(frame);
    }
    stage_.pictures.finishLoading();
}

void Platform::step() {
    stage_.clock.step();
    settle();
    preferences_.flush();
    leaderboardScores_.flush();
    tellOfFailingSaves();
}

void Platform::tellOfFailingSaves() {
    if (!preferences_.isFailing() && !leaderboardScores_.isFailing()) {
        isSaveFailureTold_ = false;
        return;
    }
    if (std::exchange(isSaveFailureTold_, true)) {
        return;
    }
    // Taken, the folder is not this game's to wait for.
    const bool isFolderTaken = dataFolder_ && dataFolder_->isTaken();
    showAlert(alerts_,
              {.title = "Cannot Save",
               .message = isFolderTaken
                              ? "Your progress is no longer saved: the data folder was moved or "
                                "deleted, and another game is using the new one."
                              : "Your progress is not being saved. Make room on the disk, or let "
                                "the game write in its data folder; it keeps trying as you play.",
               .buttons = {"OK"}});
    // So that no touch reaches the scene beneath before the next step.
    settle();
}

void Platform::describeFrame(DrawList& out) const {
    out.clear();
    scenes_.draw(out, stage_.screen);
    systemScreens_.draw(out);
}

Steps Platform::stillSteps() const {
    const GameTime now = stage_.clock.now();
    if (stage_.pictures.isLoading() || stage_.pictures.isStale() || preferences_.hasUnwritten() ||
        leaderboardScores_.hasUnwritten()) {
        return {};
    }
    // In a level the clock always has work, so the display tree need not be walked.
    const std::optional<GameTime> onTheClock = stage_.clock.nextChange();
    if (onTheClock == now + stepTime) {
        return {};
    }
    const std::optional<GameTime> change =
        earliest(earliest(onTheClock, scenes_.nextChange()), systemScreens_.nextChange());
    if (!change) {
        return Steps::max();
    }
    // The step that reaches the change is the first that is not still.
    return std::max(std::chrono::ceil<Steps>(*change - now) - Steps{1}, Steps{});
}

} // namespace flourfling
