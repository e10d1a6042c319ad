#pragma once

#include "platform/display/display_object.hpp"
#include "platform/display/sprite_sheet.hpp"
#include "platform/display/stage.hpp"

namespace flourfling {

struct Sequence {
    static constexpr int withoutEnd = 0;

    int startFrame = 1;
    int frameCount = 1;
    /// For one pass through the frames.
    GameTime duration = stepTime;
    int loopCount = 1;
};

/// Shows one frame of a sheet at a time. Frames are numbered from 1.
class Sprite : public DisplayObject {
public:
    Sprite(Stage& stage, SpriteSheet sheet, int frame = 1);

    [[nodiscard]] const Picture& picture() const { return picture_; }

    [[nodiscard]] int frame() const;
    void setFrame(int frame) { play({.startFrame = frame}); }

    /// Starts from the sequence's first frame and comes to rest on its last.
    void play(const Sequence& sequence);

    [[nodiscard]] Vec2 size() const override { return toVec2(shown().spriteSourceSize); }

private:
    void drawSelf(DrawList& out, const Transform& transform, float alpha) const override;
    [[nodiscard]] std::optional<GameTime> nextChangeOfSelf() const override;
    [[nodiscard]] const SpriteFrame& shown() const;
    /// How many frames the sequence has moved on by.
    [[nodiscard]] GameTime::rep framesPassed() const;

    const Clock& clock_;
    Picture picture_;
    std::span<const SpriteFrame> frames_;
    Sequence sequence_;
    GameTime startedAt_{};
};

} // namespace flourfling
