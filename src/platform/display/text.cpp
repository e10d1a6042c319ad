/*
 * Draws a text from a cached raster, made when first asked for.
 */
#include "platform/display/text.hpp"

namespace flourfling {

void Text::setText(std::string_view text) {
    if (text != text_) {
        text_ = text;
        raster_ = {};
    }
}

void Text::drawSelf(DrawList& out, const Transform& transform, float alpha) const {
    const RasterisedText& set = raster();
    // Sized from the whole picture, margin included, so larger than `size()`. The tint is white
    // because the pixels already have the colour.
    out.push_back(quad(set.picture, transform, middle(),
                       toVec2(set.picture->size) / set.pixelsPerPoint,
                       white.faded(style_.color.alpha * alpha)));
}

const RasterisedText& Text::raster() const {
    if (!raster_.picture || !fonts_.isCurrent(raster_)) {
        raster_ = fonts_.rasterise(text_, style_);
    }
    return raster_;
}

} // namespace flourfling
