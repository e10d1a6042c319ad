#include "platform/platform.hpp"

namespace flourfling {
namespace {

std::optional<std::filesystem::path> dataFile(const Environment& environment,
                                              std::string_view name) {
    return environment.dataFolder ? std::optional(*environment.dataFolder / name) : std::nullopt;
}

} // namespace

Platform::Platform(Renderer& renderer, Environment environment, PlatformConfig config)
    : resources_(std::move(environment.resources)), config_(std::move(config)),
      folderLock_(environment.dataFolder ? std::make_unique<FolderLock>(*environment.dataFolder)
                                         : nullptr),
      stage_{.screen = renderer.screen(),
             .pictures{resources_, renderer},
             .fonts{resources_, renderer, config_.fonts},
             .random = Random(environment.seed)},
      audio_(resources_, environment.audioOutput), preferences_(dataFile(environment, "save.json")),
      leaderboardScores_(dataFile(environment, "leaderboards.json")), scenes_(stage_.clock),
      ads_(stage_, systemScreens_, config_.theme),
      gameServices_(stage_, systemScreens_, config_.theme, config_.leaderboards,
                    leaderboardScores_) {}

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
}

void Platform::step() {
    stage_.clock.step();
    settle();
    preferences_.flush();
    leaderboardScores_.flush();
}

void Platform::describeFrame(DrawList& out) const {
    out.clear();
    scenes_.draw(out, stage_.screen);
    systemScreens_.draw(out);
}

} // namespace flourfling
