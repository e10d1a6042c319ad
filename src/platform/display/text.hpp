#pragma once

#include "platform/display/display_object.hpp"
#include "platform/display/stage.hpp"

#include <string>

namespace flourfling {

/// UTF-8 text. It is rasterised when first needed, and again only if it or the window changes.
class Text : public DisplayObject {
public:
    Text(Stage& stage, std::string_view text, const TextStyle& style)
        : fonts_(stage.fonts), text_(text), style_(style) {}

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string_view text);

    [[nodiscard]] Vec2 size() const override { return raster().size; }

private:
    void drawSelf(DrawList& out, const Transform& transform, float alpha) const override;
    [[nodiscard]] const RasterisedText& raster() const;

    Fonts& fonts_;
    std::string text_;
    TextStyle style_;
    mutable RasterisedText raster_;
};

} // namespace flourfling
