#pragma once

#include "platform/platform.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace flourfling {

/// Does to the game what a player can and no more, and writes it down as a playtest script.
class Player {
public:
    /// `step` advances the game by one step.
    Player(Platform& platform, Action step) : platform_(platform), step_(std::move(step)) {}

    /// The nearest whole number of steps.
    void wait(GameTime time);

    /// Steps until `isDone`; false if `limit` passes first.
    bool waitUntil(const std::function<bool()>& isDone, GameTime limit);

    /// Each of these is one event in content coordinates, then one step.
    void down(Vec2 position);
    void move(Vec2 position);
    void up(Vec2 position);
    void back();
    /// Throws an Error unless an alert with this button is open.
    void press(std::string_view label);

    void tap(Vec2 position);

    /// Throw an Error unless it is the one shown.
    void expectScene(std::string_view name);
    void expectOverlay(std::string_view name);

    /// Starts a new paragraph of the script.
    void note(std::string_view comment);

    /// Writes down all that is done from now on.
    void startRecording() { script_.emplace(); }
    [[nodiscard]] std::string script();

    [[nodiscard]] Platform& platform() const { return platform_; }

private:
    void touch(TouchPhase phase, Vec2 position);
    void record(std::string_view command);
    void recordWait();

    Platform& platform_;
    Action step_;
    std::optional<std::string> script_;
    /// Waits in a row become one command.
    Steps unrecordedWait_{};
};

} // namespace flourfling
