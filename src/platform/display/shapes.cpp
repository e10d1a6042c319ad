/*
 * Draws rectangles, discs and lines as tinted quads, since a quad is all that the draw list is
 * given here.
 */
#include "platform/display/shapes.hpp"

namespace flourfling {

void Rectangle::drawSelf(DrawList& out, const Transform& transform, float alpha) const {
    // Only pictures can be turned.
    const Picture picture = transform.rotation == 0 ? nullptr : bar_;
    out.push_back(quad(picture, transform, middle(), size_, fill_.faded(alpha)));
}

void Circle::drawSelf(DrawList& out, const Transform& transform, float alpha) const {
    out.push_back(quad(disc_, transform, middle(), size(), fill_.faded(alpha)));
}

bool Circle::contains(Vec2 local) const {
    // Stricter than the surrounding square: with a radius of 10, the point (8, 8) is about 11.3
    // from the middle and misses.
    return length(local - middle()) <= radius_;
}

void Line::drawSelf(DrawList& out, const Transform& transform, float alpha) const {
    // Both points are in the group's coordinates, so their difference gives the stroke's length
    // and direction from the object's origin.
    const Vec2 span = end_ - position();
    const Transform along = transform.nest({.rotation = toDegrees(std::atan2(span.y, span.x))});
    // Makes the quad thicker than the line, so that all but two of the picture's rows together
    // cover `width_`.
    const Vec2 extent{length(span), width_ * Pictures::strokeRows / (Pictures::strokeRows - 2)};
    out.push_back(quad(stroke_, along, {extent.x / 2, 0}, extent, color_.faded(alpha)));
}

} // namespace flourfling
