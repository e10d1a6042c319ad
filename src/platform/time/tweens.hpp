#pragma once

#include "platform/core/geometry.hpp"
#include "platform/time/game_time.hpp"
#include "platform/time/lifetime.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace flourfling {

class DisplayObject;

/// A linear change that starts from whatever the object has when `delay` has passed and ends
/// exactly on its targets. What is left out is left alone.
struct Tween {
    GameTime delay{};
    GameTime time{};
    std::optional<Vec2> position;
    std::optional<float> alpha;
};

class Tweens {
public:
    /// The tween ends early if its owner or its object goes.
    Subscription start(const Lifetime& owner, DisplayObject& object, const Tween& tween,
                       GameTime now);
    void advanceTo(GameTime now);

    /// When the first of the running tweens starts, or started; nothing while none runs.
    [[nodiscard]] std::optional<GameTime> firstStart() const;

private:
    struct Pose {
        Vec2 position;
        float alpha;
    };

    struct Running : Ticket {
        std::weak_ptr<DisplayObject> object;
        Tween tween;
        GameTime startsAt;
        std::optional<Pose> from;
    };

    static void advance(Running& running, GameTime now);

    std::vector<std::shared_ptr<Running>> running_;
};

} // namespace flourfling
