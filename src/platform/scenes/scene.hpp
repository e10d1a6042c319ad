#pragma once

#include "platform/display/group.hpp"

#include <memory>
#include <string_view>

namespace flourfling {

/// A screen or an overlay. Its constructor is the create step and its destructor the destroy
/// step; between them it may be entered and left any number of times.
class Scene {
public:
    explicit Scene(Stage& stage) : view_(std::make_shared<Group>(stage)), scope_(stage.clock) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    virtual ~Scene() = default;

    /// The scene has faded in, and takes input from now on.
    virtual void enter() {}

    /// Exits, then ends every timer, tween and listener of the scene's scope.
    void leave() {
        exit();
        scope_.cancelAll();
    }

    virtual void overlayBegan(std::string_view /*name*/) {}
    virtual void overlayEnded(std::string_view /*name*/) {}

    /// The back key. Unless an overlay or its scene answers true, the game closes.
    virtual bool onKey() { return false; }

    [[nodiscard]] Group& view() { return *view_; }
    [[nodiscard]] const Group& view() const { return *view_; }

protected:
    /// The scene is about to fade out.
    virtual void exit() {}

    [[nodiscard]] Scope& scope() { return scope_; }

private:
    std::shared_ptr<Group> view_;
    Scope scope_;
};

} // namespace flourfling
