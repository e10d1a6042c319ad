#pragma once

#include "harness/headless_game.hpp"

#include <memory>
#include <set>
#include <string>

namespace flourfling {

/// Plays at random, and throws an Error if it ever finds the player stuck.
class Monkey {
public:
    Monkey(std::uint32_t seed, HeadlessOptions options);

    /// Launches the game anew and follows a playtest script for a random part of its length. That
    /// leads where chance alone hardly would: into the last levels, and to a win.
    void takeOver(const std::filesystem::path& script);

    /// One gesture or pause.
    void act();

    /// Touch events and key presses so far.
    [[nodiscard]] long events() const { return events_; }

    /// The scenes, overlays and system screens seen so far.
    [[nodiscard]] const std::set<std::string>& visited() const { return visited_; }

private:
    void launch();
    [[nodiscard]] bool chance(float probability) { return random_.between(0, 1) < probability; }
    [[nodiscard]] Vec2 anyPoint();
    [[nodiscard]] Vec2 anyObject();
    [[nodiscard]] const Group& touchedGroup() const;
    [[nodiscard]] bool isPlaying() const;

    void touch(void (Player::*event)(Vec2), Vec2 position);
    void tap(Vec2 position);
    void drag(Vec2 from, Vec2 to);
    void back();
    void answer(const Alert& alert);
    void checkNotStuck();
    void noteWhere();

    Random random_;
    HeadlessOptions options_;
    std::unique_ptr<HeadlessGame> game_;
    long events_ = 0;
    std::set<std::string> visited_;
};

} // namespace flourfling
