#pragma once

#include "platform/time/signal.hpp"
#include "platform/time/timers.hpp"
#include "platform/time/tweens.hpp"

namespace flourfling {

/// Game time, and all that runs on it. Things are put on the clock through a Scope.
class Clock {
public:
    [[nodiscard]] GameTime now() const { return now_; }

    /// One step: due timers, tweens, physics with its collision events, per-frame listeners.
    void step() {
        now_ += stepTime;
        timers_.fireUntil(now_);
        tweens_.advanceTo(now_);
        physics_.emit();
        frame_.emit();
    }

    /// The time of the first step that will do anything: the next one while a tween, the physics
    /// or a per-frame listener runs, else the one at which a timer falls due. Nothing while
    /// nothing is on the clock.
    [[nodiscard]] std::optional<GameTime> nextChange() const {
        const GameTime nextStep = now_ + stepTime;
        if (!physics_.empty() || !frame_.empty()) {
            return nextStep;
        }
        const std::optional<GameTime> tweenStart = tweens_.firstStart();
        return earliest(tweenStart ? std::max(*tweenStart, nextStep) : tweenStart,
                        timers_.firstDue());
    }

    /// Moves time on as that many steps would, in a stretch in which nextChange() says that they
    /// would do nothing.
    void skip(Steps steps) { now_ += steps; }

private:
    friend class Scope;

    GameTime now_{};
    Timers timers_;
    Tweens tweens_;
    Signal<> physics_;
    Signal<> frame_;
};

/// A Lifetime that can put things on the clock.
class Scope : public Lifetime {
public:
    explicit Scope(Clock& clock) : clock_(clock) {}

    Subscription after(GameTime delay, Action action) { return every(delay, std::move(action), 1); }

    /// The first firing comes one `period` from now; `period` must be above zero.
    Subscription every(GameTime period, Action action, int times = Timers::untilCancelled) {
        return clock_.timers_.start(*this, {clock_.now_ + period, period, times},
                                    std::move(action));
    }

    Subscription tween(DisplayObject& object, const Tween& tween) {
        return clock_.tweens_.start(*this, object, tween, clock_.now_);
    }

    Subscription onPhysics(Action action) {
        return clock_.physics_.connect(*this, std::move(action));
    }

    Subscription onFrame(Action action) { return clock_.frame_.connect(*this, std::move(action)); }

private:
    Clock& clock_;
};

/// Blocks something for a while.
class Cooldown {
public:
    explicit Cooldown(const Clock& clock) : clock_(clock) {}

    void start(GameTime length) { end_ = clock_.now() + length; }
    [[nodiscard]] bool isRunning() const { return clock_.now() < end_; }

private:
    const Clock& clock_;
    GameTime end_{};
};

} // namespace flourfling
