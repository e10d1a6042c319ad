#pragma once

#include "platform/phone/phone_theme.hpp"
#include "platform/phone/system_screens.hpp"

#include <functional>
#include <string>
#include <vector>

namespace flourfling {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    /// Given the chosen button's place, from 0. Not called if the back key dismisses the alert.
    std::function<void(std::size_t)> onChoice;
};

class AlertScreen : public SystemScreen {
public:
    /// `alert.onChoice` is not called once `owner` has gone.
    AlertScreen(Stage& stage, const PhoneTheme& theme, const Lifetime& owner, Alert alert);

    [[nodiscard]] const Alert& alert() const { return alert_; }
    [[nodiscard]] Vec2 buttonPosition(std::size_t button) const;

private:
    void choose(std::size_t button);

    Alert alert_;
    Ticket owner_;
};

} // namespace flourfling
