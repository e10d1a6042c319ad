/*
 * Plays frames of a sprite sheet without an update step: the frame shown is worked out from the
 * time since play() and the current sequence. Size, drawing and the next change all follow from
 * that, so play() is the one place that alters the state. The clock and the sheet's frames are not
 * copied and must outlive the sprite.
 */
#include "platform/display/sprite.hpp"

#include "platform/core/error.hpp"

#include <algorithm>

namespace flourfling {

Sprite::Sprite(Stage& stage, SpriteSheet sheet, int frame)
    : clock_(stage.clock), picture_(stage.pictures.load(sheet.image)), frames_(sheet.frames) {
    setFrame(frame);
}

int Sprite::frame() const {
    auto passed = framesPassed();
    if (sequence_.loopCount != Sequence::withoutEnd) {
        // Caps at the last frame of the last loop: 4 frames played twice stop at 7, and 7 % 4 = 3
        // is the last of the four.
        passed = std::min<GameTime::rep>(passed, sequence_.frameCount * sequence_.loopCount - 1);
    }
    return sequence_.startFrame + static_cast<int>(passed % sequence_.frameCount);
}

GameTime::rep Sprite::framesPassed() const {
    // Multiplied before dividing, or whole-number division would lose the part of a pass: with 4
    // frames in 10 ticks, tick 5 gives 20 / 10 = 2.
    return (clock_.now() - startedAt_) * sequence_.frameCount / sequence_.duration;
}

std::optional<GameTime> Sprite::nextChangeOfSelf() const {
    const GameTime::rep passed = framesPassed();
    const bool isAtRest = sequence_.loopCount != Sequence::withoutEnd &&
                          passed >= sequence_.frameCount * sequence_.loopCount - 1;
    if (sequence_.frameCount == 1 || isAtRest) {
        return {};
    }
    // The first tick at which one more frame has passed, rounded up.
    const GameTime::rep frameTicks = (passed + 1) * sequence_.duration.count();
    // With 4 frames in 10 ticks and 2 passed, (30 + 3) / 4 gives tick 8, the first at which
    // framesPassed() says 3.
    return startedAt_ + GameTime{(frameTicks + sequence_.frameCount - 1) / sequence_.frameCount};
}

void Sprite::play(const Sequence& sequence) {
    const int lastFrame = sequence.startFrame + sequence.frameCount - 1;
    // Checked before anything is stored, so a sequence that throws leaves the old one playing.
    if (sequence.startFrame < 1 || lastFrame > std::ssize(frames_)) {
        throw Error("{} has no frame {}", picture_->path, lastFrame);
    }
    sequence_ = sequence;
    startedAt_ = clock_.now();
}

void Sprite::drawSelf(DrawList& out, const Transform& transform, float alpha) const {
    const SpriteFrame& frame = shown();
    const Vec2 stored = toVec2(frame.textureRect.size());
    // The sheet stores a frame without its empty margins, so the stored part is set back in its
    // place in the full frame. Of a centred 100 by 80 frame, a part of 40 by 20 at (10, 30) gets
    // its centre at (-20, 0).
    const Vec2 centre = middle() - size() / 2 + cornerOf(frame.spriteColorRect) + stored / 2;
    out.push_back(quad(picture_, transform, centre, stored, white.faded(alpha)));
    // quad() takes the whole picture as its source, so it is narrowed to this frame.
    out.back().source = frame.textureRect;
}

const SpriteFrame& Sprite::shown() const {
    return frames_[static_cast<std::size_t>(frame() - 1)];
}

} // namespace flourfling
