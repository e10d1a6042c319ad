/*
 * Runs one level from the first loaded item to the result overlay, leaving the details to the
 * slingshot, shot, camera, obstacles and the mode's rules. The constructor builds these parts and
 * loads the first item, enter() connects collisions, touches and the frame callback, and
 * beginPlay() sets the camera and obstacles going. The shot calls back for each next item, and the
 * rules check every frame whether the run is over. The obstacles and the shot share state_, whose
 * gameEnded flag stops both reloading and that check.
 */
#include "level/level_scene.hpp"

#include <utility>

namespace flourfling {
namespace {

constexpr GameTime swapCooldown = 300ms;

Hud buildHud(Group& view, const Screen& screen, LevelRules& rules) {
    view.add<Image>({0, screen.topOffset()}, "assets/curtains.png").setAnchor({0, 0});
    return rules.buildHud();
}

Image& addRetryButton(Group& view, const Screen& screen, float x) {
    auto& button =
        view.add<Image>({x, screen.topOffset() + 130}, "assets/buttons/retryShoot_button.png");
    button.setName("retryShoot_button");
    button.setScale(1.6F);
    return button;
}

} // namespace

// Members are built in the order the header declares them, and later ones take references to
// earlier ones, so that order matters: the rules must exist before buildHud() asks them for the
// HUD, and the HUD before the retry button takes its x from it.
LevelScene::LevelScene(Services& services, Kitchen kitchen, const RulesFactory& makeRules)
    : GameScene(services), kitchen_(std::move(kitchen)),
      world_(view(), scope(), screen(), kitchen_), item_(world_),
      obstacles_(kitchen_.obstacles, world_, scope(), state_), rules_(makeRules(*this)),
      hud_(buildHud(view(), screen(), *rules_)),
      retryShoot_button_(addRetryButton(view(), screen(), hud_.retryButtonX)),
      slingshot_(world_, scope(), item_, services.platform.stage().pictures, obstacles_.overItem()),
      shot_(services.platform, scope(), {world_, item_, obstacles_, *rules_, state_},
            [this] { loadNextItem(); }),
      camera_(world_, scope(), item_, *rules_, kitchen_.cameraStartOffset),
      cooldownTouch_(services.platform.stage().clock) {
    // The first load does not go through loadNextItem(), so it shows no shelf counts, and value()
    // throws if the rules offer no slot.
    const ItemKind first = kitchen_.nextItemRef.at(rules_->pickNextKind().value());
    hud_.itemCard.show(first);
    slingshot_.loadFirstItem(first);
}

void LevelScene::enter() {
    rules_->enterMode();
    services().sfx.enterLevel();

    item_.body().onCollision(scope(),
                             [this](DisplayObject& other) { shot_.onItemCollision(other); });
    world_.physics.onCollision(scope(), [this] { item_.endFreeFlight(); });

    world_.circleItemHelper.onTouch(
        scope(), [this](const Touch& touch) { return slingshot_.onSlingTouch(touch); });
    world_.background_tiles1.onTouch(
        scope(), [this](const Touch& touch) { return camera_.onBackgroundPan(touch); });
    retryShoot_button_.onAnyTouch(scope(), [this] { onRetryShot(); });
    for (Slot slot = 0; slot < world_.nextItem.size(); ++slot) {
        // The slot is captured by value, so each shelf place keeps its own index after the loop
        // has moved on.
        world_.nextItem[slot]->onTouch(scope(), TouchPhase::began,
                                       [this, slot] { touchNext(slot); });
    }

    scope().onFrame([this] { onFrame(); });
    obstacles_.forEach(&Obstacle::enterObstacle);
}

void LevelScene::overlayEnded(std::string_view name) {
    if (name == scene::recipeOverlayCA) {
        beginPlay();
    }
}

// Returns true even while the intro is running, when the key brings up no alert.
bool LevelScene::onKey() {
    if (camera_.isIntroDone()) {
        services().platform.showAlert(
            scope(), {.title = "Exiting Level",
                      .message = "Are you sure you want to quit the level?",
                      .buttons = {"YES", "NO"},
                      .onChoice = [this](std::size_t button) { onQuitAlert(button); }});
    }
    return true;
}

void LevelScene::beginPlay() {
    // The flag is set before the body runs, so the overlay's end and the rules can both call this
    // in either order.
    if (!std::exchange(hasPlayBegun_, true)) {
        camera_.startCameraIntro();
        obstacles_.forEach(&Obstacle::armObstacle);
    }
}

void LevelScene::endRun(std::string_view resultOverlay) {
    // Set first: from here loadNextItem() returns early, even if a reload was already due, and
    // onFrame() no longer calls endTest().
    state_.gameEnded = true;
    hud_.itemCard.clear();
    item_.park();
    services().scenes.showOverlay(resultOverlay);
}

void LevelScene::exit() {
    services().sfx.exitLevel();
    obstacles_.forEach(&Obstacle::exitObstacle);
}

void LevelScene::loadNextItem() {
    const std::optional<Slot> slot = rules_->pickNextKind();
    if (state_.gameEnded || !slot) {
        return;
    }
    const ItemKind kind = kitchen_.nextItemRef.at(*slot);
    hud_.itemCard.show(kind);
    if (hud_.showShelfCounts) {
        hud_.showShelfCounts();
    }
    slingshot_.loadNextItem(kind);
}

void LevelScene::onFrame() {
    camera_.follow();
    // endTest() may itself call endRun(), so the flag is read afresh each frame and the run is
    // ended once.
    if (!state_.gameEnded) {
        rules_->endTest();
    }
    spinItem();
}

void LevelScene::spinItem() {
    if (item_.isMoving()) {
        // The angle depends on position alone, not on elapsed time: at the usual factor of 0.07,
        // an item 1000 points from the origin stands at 70 degrees.
        item_.sprite().setRotation(length(item_.sprite().position()) * kitchen_.spinFactor);
    }
}

void LevelScene::onRetryShot() {
    if (shot_.canRetry() && !cooldownTouch_.isRunning()) {
        const RetryDrop drop = rules_->retryDrop();
        // Shelf swaps and retries share this one cooldown, so a retry also holds off swaps for the
        // length the mode asks for, and a swap holds off retries for 300 ms.
        cooldownTouch_.start(drop.cooldown);
        shot_.retry(drop);
    }
}

void LevelScene::touchNext(Slot slot) {
    // For as long as a shot is open: a swap would take the item out of it and leave the sling
    // locked.
    if (item_.isShotOpen() || slingshot_.isLoading() || cooldownTouch_.isRunning() ||
        !rules_->canPickSlot(slot)) {
        return;
    }
    cooldownTouch_.start(swapCooldown);
    const ItemKind kind = kitchen_.nextItemRef.at(slot);
    hud_.itemCard.show(kind);
    item_.take(kind, world_.forkRestPoint());
}

void LevelScene::onQuitAlert(std::size_t button) {
    // Buttons are counted in the order the alert lists them, so 0 is YES; any other choice leaves
    // the run as it is.
    if (button == 0) {
        services().scenes.goTo(rules_->quitTarget(), fadeOptions);
    }
}

} // namespace flourfling
