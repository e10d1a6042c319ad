#pragma once

#include "platform/time/lifetime.hpp"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace flourfling {

/// Listeners, called in the order in which they were attached. A listener may attach and cancel
/// listeners, itself included; one attached during an emit first hears the next.
template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Subscription connect(const Lifetime& owner, Handler handler) {
        listeners_.push_back(std::make_shared<Listener>(owner, std::move(handler)));
        return Subscription(listeners_.back());
    }

    void emit(Args... args) {
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (const Listener& listener = *listeners_[i]; listener.valid()) {
                listener.handler(args...);
            }
        }
        std::erase_if(listeners_, [](const auto& listener) { return !listener->valid(); });
    }

    [[nodiscard]] bool empty() const { return listeners_.empty(); }

private:
    struct Listener : Ticket {
        Listener(const Lifetime& owner, Handler call) : Ticket(owner), handler(std::move(call)) {}
        Handler handler;
    };

    std::vector<std::shared_ptr<Listener>> listeners_;
};

} // namespace flourfling
