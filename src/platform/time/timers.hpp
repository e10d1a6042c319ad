#pragma once

#include "platform/time/game_time.hpp"
#include "platform/time/lifetime.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace flourfling {

using Action = std::function<void()>;

class Timers {
public:
    static constexpr int untilCancelled = 0;

    struct Schedule {
        GameTime due;
        GameTime period;
        int firingsLeft;
    };

    Subscription start(const Lifetime& owner, Schedule schedule, Action action);

    /// Fires in order of due time, a short repeating timer as often as it has fallen due.
    void fireUntil(GameTime now);

    /// When the next timer falls due; nothing while none is running.
    [[nodiscard]] std::optional<GameTime> firstDue() const;

private:
    struct Timer : Ticket, Schedule {
        Action action;
    };

    [[nodiscard]] Timer* nextDue(GameTime now) const;

    std::vector<std::shared_ptr<Timer>> timers_;
};

} // namespace flourfling
