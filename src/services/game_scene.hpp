#pragma once

#include "services/look.hpp"
#include "services/services.hpp"

namespace flourfling {

/// A scene of this game.
class GameScene : public Scene {
protected:
    explicit GameScene(Services& given) : Scene(given.platform.stage()), services_(given) {}

    [[nodiscard]] Services& services() const { return services_; }
    [[nodiscard]] const Screen& screen() const { return services_.platform.stage().screen; }

    /// What most buttons do: the press sound, then the change of scene.
    void clickThroughTo(std::string_view name, Transition transition = {}) const {
        services_.sfx.playButtonSound();
        services_.scenes.goTo(name, transition);
    }

    /// `target` must outlive the scene, as the names in names.hpp do.
    void addBackButton(Vec2 position, std::string_view target) {
        view()
            .add<Button>(position, backButtonLook,
                         [this, target] { clickThroughTo(target, fadeOptions); })
            .setScale(backButtonScale);
    }

private:
    Services& services_;
};

} // namespace flourfling
