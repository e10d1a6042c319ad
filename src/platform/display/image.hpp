/*
 * Draws one picture at its own size, centred on middle() so that the anchor is respected. The
 * picture must not be null, since size() reads it.
 */
#pragma once

#include "platform/display/display_object.hpp"
#include "platform/display/stage.hpp"

namespace flourfling {

/// A picture, one point to the pixel.
class Image : public DisplayObject {
public:
    Image(Stage& stage, std::string_view path) : picture_(stage.pictures.load(path)) {}
    // The stage is unused, but Group::add() passes one to every object it makes.
    Image(Stage& /*stage*/, Picture picture) : picture_(std::move(picture)) {}

    [[nodiscard]] const Picture& picture() const { return picture_; }
    // A picture of another size also changes the area that takes touches.
    void setPicture(Picture picture) { picture_ = std::move(picture); }

    [[nodiscard]] Vec2 size() const override { return toVec2(picture_->size); }

private:
    void drawSelf(DrawList& out, const Transform& transform, float alpha) const override {
        out.push_back(quad(picture_, transform, middle(), size(), white.faded(alpha)));
    }

    Picture picture_;
};

} // namespace flourfling
