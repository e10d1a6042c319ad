#pragma once

#include "level/item.hpp"
#include "level/level_rules.hpp"
#include "level/level_state.hpp"
#include "level/obstacles/obstacles.hpp"
#include "level/splashes.hpp"

namespace flourfling {

/// Follows a launched item, contact by contact, until it is a hit or a miss.
class Shot {
public:
    struct Parts {
        World& world;
        Item& item;
        Obstacles& obstacles;
        LevelRules& rules;
        const LevelState& state;
    };

    /// `loadNextItem` is called when the rules' reload delay has passed after a shot.
    Shot(Platform& platform, Scope& scope, Parts parts, Action loadNextItem);

    void onItemCollision(const DisplayObject& other);

    /// Whether there is a shot that the player may give up.
    [[nodiscard]] bool canRetry() const;

    /// Drops the item where it is bound to miss.
    void retry(const RetryDrop& drop);

private:
    void resolve(ShotOutcome outcome);

    Scope& scope_;
    Parts parts_;
    Action loadNextItem_;
    Splashes splashes_;
    /// Keeps one bump from counting as several.
    Cooldown collisionCooldown_;
};

} // namespace flourfling
