#include "level/camera.hpp"

#include <algorithm>
#include <utility>

namespace flourfling {
namespace {

constexpr GameTime introPause = 800ms;
constexpr GameTime introTravel = 2000ms;

/// The view starts to move once its subject is further right than this.
constexpr float leadX = 700;

/// The share of the remaining way that the view goes in a frame.
constexpr float easing = 0.08F;

} // namespace

Camera::Camera(World& world, Scope& scope, const Item& item, const LevelRules& rules,
               float cameraStartOffset)
    : world_(world), scope_(scope), item_(item), rules_(rules),
      camera_(&world.game.add<Rectangle>(world.bowlBot.position() + Vec2{cameraStartOffset, 0},
                                         Vec2{1, 1})) {
    camera_->setName("camera");
    camera_->setVisible(false);
    camera_->moveBehind(world.background_tiles1);
}

void Camera::startCameraIntro() {
    scope_.tween(
        *camera_,
        {.delay = introPause, .time = introTravel, .position = world_.catapult.position()});
    scope_.after(introPause + introTravel, [this] { std::exchange(camera_, nullptr)->remove(); });
}

void Camera::follow() {
    if (!isIntroDone()) {
        easeTowards(*camera_, introLens);
    } else if (!isPanning_) {
        easeTowards(item_.sprite(), playLens);
    }
}

TouchResult Camera::onBackgroundPan(const Touch& touch) {
    if (touch.phase == TouchPhase::ended || touch.phase == TouchPhase::cancelled) {
        isPanning_ = false;
    } else if (touch.phase == TouchPhase::moved && isIntroDone() && !item_.isMoving() &&
               !item_.isResting() && touch.position.x != touch.start.x) {
        isPanning_ = touch.position.x < touch.start.x;
        const float drag = touch.start.x - std::max(touch.position.x, 0.F);
        if (isPanning_ && rules_.panZone(touch.start.x, drag)) {
            slideTo(std::min(-drag, 0.F), playLens);
        }
    }
    // The zoom draws the tile's edge in, so without the focus the finger would slip off it.
    return isPanning_ ? TouchResult::capture : TouchResult::pass;
}

void Camera::easeTowards(const DisplayObject& subject, Lens lens) {
    const float x = world_.game.position().x;
    const float target =
        std::clamp((leadX - subject.position().x) * world_.game.scale().x, lens.furthestX, 0.F);
    slideTo(x + (target - x) * easing, lens);
}

void Camera::slideTo(float x, Lens lens) {
    world_.game.setPosition({x, world_.game.position().y});
    world_.game.setScale(1 + x * lens.zoomPerPoint);
}

} // namespace flourfling
