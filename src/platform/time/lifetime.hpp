#pragma once

#include <memory>

namespace flourfling {

/// Owns timers, tweens and listeners: none of them acts once its Lifetime has gone.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Ends everything owned so far. The Lifetime can then own new things.
    void cancelAll() { token_ = std::make_shared<Token>(); }

private:
    friend class Ticket;
    struct Token {};

    std::shared_ptr<Token> token_ = std::make_shared<Token>();
};

/// A timer's, tween's or listener's right to act. Whoever runs them drops the invalid ones.
class Ticket {
public:
    explicit Ticket(const Lifetime& owner) : owner_(owner.token_) {}

    [[nodiscard]] bool valid() const { return !owner_.expired(); }
    void cancel() { owner_.reset(); }

private:
    std::weak_ptr<Lifetime::Token> owner_;
};

/// Ends one timer, tween or listener before its owner does. Safe to keep, copy or ignore.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(const std::shared_ptr<Ticket>& ticket) : ticket_(ticket) {}

    void cancel() const {
        if (const auto ticket = ticket_.lock()) {
            ticket->cancel();
        }
    }

private:
    std::weak_ptr<Ticket> ticket_;
};

} // namespace flourfling
