#include "level/slingshot.hpp"

namespace flourfling {
namespace {

constexpr GameTime loadTime = 600ms;
constexpr Vec2 reloadOffset{0, -200};

/// Newton seconds for each point of the finger's offset.
constexpr float impulsePerPoint = 0.35F;

/// The item follows half of the finger's offset, and less of it the nearer that comes to this.
constexpr float elasticReach = 1000;

/// A finger that goes further forward than this, or comes this near a screen edge, lets go.
constexpr float furthestForward = 400;
constexpr float edgeMargin = 2;

} // namespace

Slingshot::Slingshot(World& world, Scope& scope, Item& item, Pictures& pictures,
                     std::vector<DisplayObject*> overItem)
    : world_(world), scope_(scope), item_(item), band_(world, scope, std::move(overItem)),
      guideDots_(world, scope, item, pictures) {}

void Slingshot::loadFirstItem(ItemKind kind) {
    load(kind, world_.launchAnchor());
    band_.holdItem();
}

void Slingshot::loadNextItem(ItemKind kind) {
    load(kind, world_.launchAnchor() + reloadOffset);
}

TouchResult Slingshot::onSlingTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::began && !slingLock_) {
        if (isLoading_) {
            // Or the rest of the load would drag the item out of the pull and unlock the sling.
            settleInFork();
        }
        slingLock_ = true;
        isDragging_ = true;
    } else if (isDragging_) {
        const Vec2 pull = world_.game.toLocal(touch.position) - world_.launchAnchor();
        if (touch.phase == TouchPhase::cancelled) {
            settleInFork();
        } else if (touch.phase == TouchPhase::ended || !isOnScreen(touch.position) ||
                   pull.x > furthestForward) {
            release(pull);
        } else if (pull.x < furthestForward) {
            pullItem(pull);
        }
    }
    return isDragging_ ? TouchResult::capture : TouchResult::pass;
}

void Slingshot::load(ItemKind kind, Vec2 from) {
    item_.take(kind, from);
    item_.sprite().setVisible(true);
    item_.sprite().setAlpha(0);
    isLoading_ = true;
    slideIn_ = scope_.tween(item_.sprite(),
                            {.time = loadTime, .position = world_.forkRestPoint(), .alpha = 1});
    timerDrawFirstLine_ = scope_.after(loadTime, [this] { settleInFork(); });
}

void Slingshot::settleInFork() {
    slideIn_.cancel();
    timerDrawFirstLine_.cancel();
    item_.sprite().setPosition(world_.forkRestPoint());
    item_.sprite().setAlpha(1);
    band_.drawSlingLines();
    isLoading_ = false;
    isDragging_ = false;
    slingLock_ = false;
}

bool Slingshot::isOnScreen(Vec2 finger) const {
    const float bottom = Screen::baseHeight + world_.screen.letterboxOffset();
    return finger.x >= edgeMargin && finger.x <= Screen::width && finger.y >= 0 &&
           finger.y <= bottom - edgeMargin;
}

void Slingshot::pullItem(Vec2 pull) {
    const Vec2 half = pull / 2;
    item_.sprite().setPosition(world_.launchAnchor() + half * (1 - length(half) / elasticReach));
    band_.stretch(item_.kind(), pull);
}

void Slingshot::release(Vec2 pull) {
    isDragging_ = false;
    item_.launch(pull * -impulsePerPoint);
    guideDots_.startTrail();
    band_.snapBack();
}

} // namespace flourfling
