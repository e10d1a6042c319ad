/*
 * Turns touches into a button's two looks and its action: a press that begins on it is followed
 * until it ends, even when the finger slides off.
 */
#include "platform/display/button.hpp"

namespace flourfling {

Button::Button(Stage& stage, ButtonLook look, Action onRelease)
    : Image(stage, look.image), normal_(picture()),
      pressed_(look.pressedImage.empty() ? normal_ : stage.pictures.load(look.pressedImage)),
      onRelease_(std::move(onRelease)) {
    onTouch(lifetime_, [this](const Touch& touch) { return follow(touch); });
}

TouchResult Button::follow(const Touch& touch) {
    // A finger that slid on from elsewhere did not begin here, so its events pass.
    if (!isHeld_ && touch.phase != TouchPhase::began) {
        return TouchResult::pass;
    }
    isHeld_ = touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved;
    const bool isUnderFinger = contains(toLocal(touch.position));
    setPicture(isHeld_ && isUnderFinger ? pressed_ : normal_);
    if (touch.phase == TouchPhase::ended && isUnderFinger) {
        // Nothing of the button is used after this call, since the action may remove it.
        onRelease_();
    }
    return TouchResult::capture;
}

} // namespace flourfling
