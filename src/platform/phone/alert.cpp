/*
 * Lays out an alert as a veil, a panel, a title, a message and a centred row of buttons. Each
 * button passes its index to choose, which closes the screen and then reports the choice if the
 * owner still exists.
 */
#include "platform/phone/alert.hpp"

#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"

namespace flourfling {
namespace {

constexpr Color veil = black.faded(0.55F);
constexpr Vec2 titlePosition = Screen::centre - Vec2{0, 125};
constexpr Vec2 messagePosition = Screen::centre - Vec2{0, 20};
constexpr Vec2 buttonRow = Screen::centre + Vec2{0, 115};
constexpr float buttonPitch = 270;
constexpr float textWidth = 600;

} // namespace

AlertScreen::AlertScreen(Stage& stage, const PhoneTheme& theme, const Lifetime& owner, Alert alert)
    : SystemScreen(stage, "alert"), alert_(std::move(alert)), owner_(owner) {
    // Takes the screen's real height, which can exceed 720, so the veil also covers the strips
    // above and below.
    view().add<Rectangle>(Screen::centre, stage.screen.size(), veil);
    view().add<Image>(Screen::centre, theme.alertPanel);
    view().add<Text>(
        titlePosition, alert_.title,
        TextStyle{
            .font = theme.headingFont, .size = 46, .color = theme.ink, .maxSize = {textWidth, 0}});
    view().add<Text>(messagePosition, alert_.message,
                     TextStyle{.font = theme.bodyFont,
                               .size = 32,
                               .color = theme.ink,
                               .width = textWidth,
                               .alignment = Alignment::centre});

    const TextStyle label{.font = theme.headingFont, .size = 36, .color = theme.buttonInk};
    for (std::size_t i = 0; i < alert_.buttons.size(); ++i) {
        view().add<Button>(buttonPosition(i), theme.alertButton, [this, i] { choose(i); });
        view().add<Text>(buttonPosition(i) - Vec2{0, 3}, alert_.buttons[i], label);
    }
}

Vec2 AlertScreen::buttonPosition(std::size_t button) const {
    // The middle index may be fractional: two buttons give 0.5, so they stand 135 points either
    // side of x 640, at 505 and 775; three stand at 370, 640 and 910.
    const float middle = static_cast<float>(alert_.buttons.size() - 1) / 2;
    return buttonRow + Vec2{(static_cast<float>(button) - middle) * buttonPitch, 0};
}

void AlertScreen::choose(std::size_t button) {
    // Closing only sets a flag, so this screen and alert_ are still there for the callback, which
    // may open another alert.
    close();
    if (alert_.onChoice && owner_.valid()) {
        alert_.onChoice(button);
    }
}

} // namespace flourfling
