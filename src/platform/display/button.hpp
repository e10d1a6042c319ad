#pragma once

#include "platform/display/image.hpp"

namespace flourfling {

struct ButtonLook {
    std::string_view image;
    /// Empty for a button that looks the same while it is held.
    std::string_view pressedImage;
};

/// Shows its pressed picture while it is held, and acts when it is let go with the finger on it.
class Button : public Image {
public:
    Button(Stage& stage, ButtonLook look, Action onRelease);

private:
    TouchResult follow(const Touch& touch);

    Picture normal_;
    Picture pressed_;
    Action onRelease_;
    bool isHeld_ = false;
    Lifetime lifetime_;
};

} // namespace flourfling
