/*
 * Asks for confirmation before a level starts. The constructor adds all the parts to the caller's
 * view and hides them; open() fills in the level's text and shows them, and close() hides them
 * again. Confirming only runs the caller's action, which decides where to go.
 */
#include "frontend/confirm_popup.hpp"

#include "platform/display/image.hpp"
#include "services/look.hpp"

#include <fmt/core.h>

namespace flourfling {
namespace {

constexpr Vec2 centre{640, 320};

TextStyle styleOf(float size, float width) {
    return {.font = font::andikaBasic,
            .size = size,
            .color = {107, 27, 0},
            .width = width,
            .alignment = Alignment::centre};
}

} // namespace

// The cancel handler keeps a pointer to this object, so the popup must stay at one address for as
// long as the owner's touch handlers live.
ConfirmPopup::ConfirmPopup(Group& view, const Lifetime& owner, Localization texts,
                           Action onConfirmOk)
    : texts_(std::move(texts)) {
    auto& backgroundCA = view.add<Image>(centre, "assets/square.png");
    auto& okCA = view.add<Image>(centre + Vec2{130, 190}, "assets/ok.png");
    auto& cancelCA = view.add<Image>(centre + Vec2{-130, 190}, "assets/cancel.png");
    auto& playtextCA = view.add<Text>(
        centre + Vec2{-5, 75}, texts_.str("Do you want to play the level?"), styleOf(28, 500));
    // Added before the level text, so that the text is drawn on top of the square.
    auto& pinksquareCA = view.add<Image>(centre + Vec2{0, -30}, "assets/pinksquare.png");
    levelText_ = &view.add<Text>(centre + Vec2{0, -105}, "", styleOf(42, 450));
    parts_ = {&backgroundCA, &okCA, &cancelCA, &playtextCA, &pinksquareCA, levelText_};
    close();

    okCA.onTouch(owner, TouchPhase::ended, std::move(onConfirmOk));
    // Consumed, or the touch would go on to open the level whose icon lies beneath.
    const auto onConfirmCancel = [this](const Touch& touch) {
        // Earlier phases of the touch pass through; only lifting the finger cancels.
        if (touch.phase != TouchPhase::ended) {
            return TouchResult::pass;
        }
        close();
        return TouchResult::consume;
    };
    cancelCA.onTouch(owner, onConfirmCancel);
    // A touch on the card itself cancels too, not just one on the button.
    backgroundCA.onTouch(owner, onConfirmCancel);
}

void ConfirmPopup::open(int levelNumber, int topScore) {
    // In English, open(7, 1250) gives three lines: LEVEL 7, TOP SCORE and 1250.
    levelText_->setText(fmt::format("{}\n{}\n{}",
                                    texts_.str("LEVEL %d", {std::to_string(levelNumber)}),
                                    texts_.str("TOP SCORE"), topScore));
    setShown(true);
}

void ConfirmPopup::setShown(bool isShown) {
    for (DisplayObject* part : parts_) {
        part->setVisible(isShown);
    }
}

} // namespace flourfling
