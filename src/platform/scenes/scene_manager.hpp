#pragma once

#include "platform/scenes/scene.hpp"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace flourfling {

struct Transition {
    /// How long the fade takes; zero for a cut.
    GameTime fade{};
};

/// Scenes by name, one shown at a time, with at most one modal overlay over it.
///
/// goTo, showOverlay, hideOverlay and purge only ask. They are carried out in order by update(),
/// after the handler that asked has returned, so no scene is destroyed under its own feet.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    explicit SceneManager(const Clock& clock) : clock_(clock) {}

    void add(std::string_view name, Factory factory);

    /// Exits the overlay and the scene, fades through black, creates the next scene unless it is
    /// still there from an earlier visit, and enters it. Ignored while a scene is fading.
    void goTo(std::string_view name, Transition transition = {});

    /// Builds the overlay anew, in place of the one shown.
    void showOverlay(std::string_view name, Transition transition = {});
    void hideOverlay();

    /// Destroys a scene, so that its next visit creates it again; the scene being shown goes once
    /// it has been left. A name that is not loaded is passed over.
    void purge(std::string_view name);

    /// Names are empty where there is no such scene.
    [[nodiscard]] const std::string& sceneName() const { return sceneName_; }
    [[nodiscard]] const std::string& previousName() const { return previousName_; }
    [[nodiscard]] const std::string& overlayName() const { return overlayName_; }
    [[nodiscard]] Scene* scene() const { return scene_; }
    [[nodiscard]] Scene* overlay() const { return overlay_.get(); }

    /// What touches may reach: the overlay, else the scene, and nothing during a fade.
    [[nodiscard]] Group* touchRoot() const;

    /// Asks the overlay, then the scene. A key pressed during a fade counts as answered.
    bool onKey();

    void update();
    void draw(DrawList& out, const Screen& screen) const;

    /// As DisplayObject::nextChange(), for all that draw() shows.
    [[nodiscard]] std::optional<GameTime> nextChange() const;

private:
    struct Fade {
        enum class Kind { sceneOut, sceneIn, overlayIn };

        Kind kind;
        GameTime start;
        GameTime length;
    };

    [[nodiscard]] std::unique_ptr<Scene> create(const std::string& name) const;
    [[nodiscard]] bool isChangingScene() const;
    [[nodiscard]] float fadeProgress() const;
    void beginChange(const std::string& name, Transition transition);
    void switchScene();
    void finishFade();
    void closeOverlay();

    const Clock& clock_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::unique_ptr<Scene>> loaded_;
    std::deque<Action> requests_;

    Scene* scene_ = nullptr;
    std::string sceneName_;
    std::string previousName_;
    std::string nextName_;
    bool purgeWhenLeft_ = false;

    std::unique_ptr<Scene> overlay_;
    std::string overlayName_;
    std::optional<Fade> fade_;
};

} // namespace flourfling
