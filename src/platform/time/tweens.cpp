/*
 * Works out each value from the time since the tween's start instead of adding up steps. A tween
 * holds its object weakly and ends by cancelling its own ticket, which advanceTo() erases after
 * its loop.
 */
#include "platform/time/tweens.hpp"

#include "platform/display/display_object.hpp"

namespace flourfling {

Subscription Tweens::start(const Lifetime& owner, DisplayObject& object, const Tween& tween,
                           GameTime now) {
    running_.push_back(std::make_shared<Running>(
        Running{Ticket(owner), object.weak_from_this(), tween, now + tween.delay}));
    return Subscription(running_.back());
}

void Tweens::advanceTo(GameTime now) {
    for (const auto& running : running_) {
        if (running->valid() && now >= running->startsAt) {
            advance(*running, now);
        }
    }
    std::erase_if(running_, [](const auto& running) { return !running->valid(); });
}

std::optional<GameTime> Tweens::firstStart() const {
    std::optional<GameTime> first;
    for (const auto& running : running_) {
        if (running->valid()) {
            first = earliest(first, running->startsAt);
        }
    }
    return first;
}

void Tweens::advance(Running& running, GameTime now) {
    const auto object = running.object.lock();
    if (!object) {
        running.cancel();
        return;
    }
    // Taken at the first advance, not in start(), so that a delayed tween sets out from where the
    // object is by then.
    if (!running.from) {
        running.from = Pose{object->position(), object->alpha()};
    }

    const Tween& tween = running.tween;
    const GameTime elapsed = now - running.startsAt;
    // True at once for a time of zero, which therefore never reaches the division below.
    const bool finished = elapsed >= tween.time;
    const auto blend = [&](auto from, auto to) {
        // With a time of 150, 50 elapsed takes 0 to 30 on the way to 90; the last step gives the
        // target itself, free of rounding.
        return finished ? to : from + (to - from) * (toSeconds(elapsed) / toSeconds(tween.time));
    };
    if (tween.position) {
        object->setPosition(blend(running.from->position, *tween.position));
    }
    if (tween.alpha) {
        object->setAlpha(blend(running.from->alpha, *tween.alpha));
    }
    if (finished) {
        running.cancel();
    }
}

} // namespace flourfling
