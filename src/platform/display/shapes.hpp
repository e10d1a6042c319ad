/*
 * Simple shapes in a single colour, each stretching a shared picture from the stage to its size.
 * The picture is fetched once on construction, and the colour is faded by the alpha at each draw.
 */
#pragma once

#include "platform/display/display_object.hpp"
#include "platform/display/stage.hpp"

namespace flourfling {

// Keeps the bar picture for when it is turned; otherwise it draws a plain fill.
class Rectangle : public DisplayObject {
public:
    Rectangle(Stage& stage, Vec2 size, Color fill = white)
        : bar_(stage.pictures.bar()), size_(size), fill_(fill) {}

    [[nodiscard]] Vec2 size() const override { return size_; }

private:
    void drawSelf(DrawList& out, const Transform& transform, float alpha) const override;

    Picture bar_;
    Vec2 size_;
    Color fill_;
};

// Its size is the square around the disc, but touches are tested against the radius.
class Circle : public DisplayObject {
public:
    Circle(Stage& stage, float radius, Color fill = white)
        : disc_(stage.pictures.disc()), radius_(radius), fill_(fill) {}

    [[nodiscard]] Vec2 size() const override { return {2 * radius_, 2 * radius_}; }

private:
    void drawSelf(DrawList& out, const Transform& transform, float alpha) const override;
    [[nodiscard]] bool contains(Vec2 local) const override;

    Picture disc_;
    float radius_;
    Color fill_;
};

/// A straight stroke from the object's position to `end`, a point of the same group.
class Line : public DisplayObject {
public:
    Line(Stage& stage, Vec2 end, float width, Color color)
        : stroke_(stage.pictures.stroke()), end_(end), width_(width), color_(color) {}

    // The end does not follow the object: after setPosition() alone, the stroke turns and
    // stretches to reach the same end. Touches ignore the end and the width, as size() is not
    // overridden.
    void setEnd(Vec2 end) { end_ = end; }

private:
    void drawSelf(DrawList& out, const Transform& transform, float alpha) const override;

    Picture stroke_;
    Vec2 end_;
    float width_;
    Color color_;
};

} // namespace flourfling
