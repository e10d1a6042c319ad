/*
 * Fires due timers one at a time, searching afresh before each firing, so that an action may start
 * or cancel timers; invalid ones are skipped, then erased after the last firing.
 */
#include "platform/time/timers.hpp"

namespace flourfling {

Subscription Timers::start(const Lifetime& owner, Schedule schedule, Action action) {
    timers_.push_back(std::make_shared<Timer>(Timer{Ticket(owner), schedule, std::move(action)}));
    return Subscription(timers_.back());
}

void Timers::fireUntil(GameTime now) {
    while (Timer* timer = nextDue(now)) {
        // Moved on before the next search: with now at 50, a timer of period 20 due at 20 fires
        // twice and is left due at 60.
        timer->due += timer->period;
        if (timer->firingsLeft != untilCancelled && --timer->firingsLeft == 0) {
            timer->cancel();
        }
        timer->action();
    }
    std::erase_if(timers_, [](const auto& timer) { return !timer->valid(); });
}

std::optional<GameTime> Timers::firstDue() const {
    std::optional<GameTime> first;
    for (const auto& timer : timers_) {
        if (timer->valid()) {
            first = earliest(first, timer->due);
        }
    }
    return first;
}

Timers::Timer* Timers::nextDue(GameTime now) const {
    Timer* next = nullptr;
    for (const auto& timer : timers_) {
        // Of equal due times, the timer started first wins.
        if (timer->due <= now && timer->valid() && (next == nullptr || timer->due < next->due)) {
            next = timer.get();
        }
    }
    return next;
}

} // namespace flourfling
