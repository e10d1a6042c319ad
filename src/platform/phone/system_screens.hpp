#pragma once

#include "platform/scenes/scene.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace flourfling {

/// An alert, an advert or the like: it lies over the scenes and takes all input, while the game
/// runs on beneath. The back key closes it.
class SystemScreen : public Scene {
public:
    SystemScreen(Stage& stage, std::string_view name) : Scene(stage), name_(name) {}

    [[nodiscard]] std::string_view name() const { return name_; }

    /// The screen goes once the running handler has returned.
    void close() { isClosed_ = true; }
    [[nodiscard]] bool isClosed() const { return isClosed_; }

private:
    std::string_view name_;
    bool isClosed_ = false;
};

class SystemScreens {
public:
    void open(std::unique_ptr<SystemScreen> screen) { screens_.push_back(std::move(screen)); }

    [[nodiscard]] SystemScreen* top() const {
        return screens_.empty() ? nullptr : screens_.back().get();
    }

    void removeClosed() {
        std::erase_if(screens_, [](const auto& screen) { return screen->isClosed(); });
    }

    void draw(DrawList& out) const {
        for (const auto& screen : screens_) {
            screen->view().draw(out, {}, 1);
        }
    }

    [[nodiscard]] std::optional<GameTime> nextChange() const {
        std::optional<GameTime> first;
        for (const auto& screen : screens_) {
            first = earliest(first, screen->view().nextChange());
        }
        return first;
    }

private:
    std::vector<std::unique_ptr<SystemScreen>> screens_;
};

} // namespace flourfling
