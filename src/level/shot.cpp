/*
 * Turns the contacts of a launched item into a hit, a miss or a touch of an obstacle, judging by
 * the name of the body it met. Hits and misses go through `resolve`, which closes the shot, plans
 * the next load and tells the rules. One cooldown filters repeated bumps and also holds back a
 * retry.
 */
#include "level/shot.hpp"

namespace flourfling {
namespace {

constexpr GameTime collisionCooldownTime = 100ms;
constexpr GameTime bodyRemovalDelay = 10ms;
constexpr Vec2 bowlSplashOffset{0, -220};

} // namespace

Shot::Shot(Platform& platform, Scope& scope, Parts parts, Action loadNextItem)
    : scope_(scope), parts_(parts), loadNextItem_(std::move(loadNextItem)),
      splashes_(platform, parts.world.game, scope), collisionCooldown_(platform.stage().clock) {}

void Shot::onItemCollision(const DisplayObject& other) {
    Item& item = parts_.item;
    const std::string& touched = other.body().myName();
    const bool isHit = touched == tag::bowlLimit;
    const bool isMiss = tag::isWorldLimit(touched);
    // The cooldown must not swallow the end of a shot: an item often grazes the rim on its way in.
    if (!item.isShotOpen() || (collisionCooldown_.isRunning() && !isHit && !isMiss)) {
        return;
    }
    // Ignored contacts return before this and do not prolong the cooldown: after a bump at 0 ms,
    // one at 60 ms is dropped and one at 120 ms counts.
    collisionCooldown_.start(collisionCooldownTime);
    logCollision(item.sprite(), other);

    if (isHit) {
        if (!parts_.state.gameEnded) {
            splashes_.plop(parts_.world.bowlBot.position() + bowlSplashOffset);
        }
        resolve(ShotOutcome::hit);
    } else if (isMiss) {
        // Only the floor gets a splat; the other limits end the shot without one.
        if (touched == tag::floorLimit) {
            splashes_.splat(item.sprite().position());
        }
        resolve(ShotOutcome::miss);
    } else {
        item.comeToRest();
        parts_.obstacles.onItemContact(touched, item);
    }
}

bool Shot::canRetry() const {
    return !collisionCooldown_.isRunning() && (parts_.item.isResting() || parts_.item.isMoving());
}

// Does not resolve the shot itself: the miss comes through `onItemCollision` once the item meets a
// limit.
void Shot::retry(const RetryDrop& drop) {
    Sprite& item = parts_.item.sprite();
    splashes_.splat(item.position());
    item.setPosition(parts_.world.floorLimit.position() - Vec2{0, drop.heightAboveFloor});
    if (drop.resetsMotion) {
        item.setRotation(0);
        item.body().setLinearVelocity({});
        item.body().setAngularVelocity(0);
        item.body().setBullet(true);
    }
}

void Shot::resolve(ShotOutcome outcome) {
    parts_.item.endShot();
    if (!parts_.state.gameEnded) {
        // The body goes a moment later rather than now, because this runs while a contact is still
        // being handled.
        scope_.after(bodyRemovalDelay, [this] { parts_.item.body().remove(); });
        scope_.after(parts_.rules.reloadDelay(outcome), loadNextItem_);
    }
    // Told last, so a change the rules make to `gameEnded` here comes after the test above, with
    // the next load already planned.
    parts_.rules.onShotResolved(outcome, parts_.item.kind());
}

} // namespace flourfling
