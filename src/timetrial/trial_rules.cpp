/*
 * Runs a time trial as the rules of a `LevelScene`. `buildHud` must come before `enterMode`, whose
 * clock draws on the chalkboard made there. From then on ticks take time off, hits add time and
 * clear slots, and `endTest` ends the run once the time is used up. The time left, the slots still
 * needed and the cake count are the shared state, which `showProgress` redraws.
 */
#include "timetrial/trial_rules.hpp"

#include "level/level_scene.hpp"
#include "services/look.hpp"
#include "timetrial/chalkboard.hpp"

#include <algorithm>

namespace flourfling {
namespace {

/// The clock waits for most of the camera's intro.
constexpr GameTime clockDelay = 2200ms;
constexpr float deliveredSlotAlpha = 0.5F;
constexpr float panZoneWidth = 1000;

class TrialRules : public LevelRules {
public:
    TrialRules(LevelScene& scene, const TrialDefinition& trial)
        : scene_(scene), services_(scene.services()), trial_(trial),
          timeLeft_(trial.trialStartTime), slotNeeded_(trial.kitchen.nextItemRef.size(), true) {}

    Hud buildHud() override {
        chalkboard_.emplace(scene_.view(), scene_.world().screen, services_.texts());
        showProgress();
        const auto nameOf = [](ItemKind kind) { return std::string(traitsOf(kind).displayKey); };
        return {.itemCard{scene_.world(),
                          {.font = font::domesticManners, .nameSize = 25, .weightOffsetY = 20},
                          nameOf},
                .retryButtonX = 880};
    }

    void enterMode() override {
        services_.scenes.purge(scene::TT_difficultySelect);
        services_.save.createDefaults(trial_.bestCakesKey);
        scene_.beginPlay();
        scene_.scope().after(clockDelay, [this] {
            timerDownDelay_ = scene_.scope().every(1s, [this] { tickClock(); });
        });
    }

    // Gives a slot, not a kind: the first in shelf order that is still needed. With the slots at
    // {false, false, true, true} it is 2. It always finds one, because `onShotResolved` refills
    // the slots as soon as the last is cleared.
    [[nodiscard]] std::optional<Slot> pickNextKind() const override {
        return static_cast<Slot>(std::ranges::find(slotNeeded_, true) - slotNeeded_.begin());
    }

    [[nodiscard]] bool canPickSlot(Slot slot) const override { return slotNeeded_.at(slot); }

    [[nodiscard]] GameTime reloadDelay(ShotOutcome outcome) const override {
        return outcome == ShotOutcome::hit ? 100ms : 50ms;
    }

    void onShotResolved(ShotOutcome outcome, ItemKind kind) override {
        ++itemsUsed_;
        if (outcome == ShotOutcome::miss) {
            return;
        }
        // A kind that is already delivered still earns the bonus, but leaves the cake as it is.
        timeLeft_ += trial_.trialTimeBonus;
        const auto& shelf = trial_.kitchen.nextItemRef;
        slotNeeded_.at(static_cast<Slot>(std::ranges::find(shelf, kind) - shelf.begin())) = false;
        // The slots must be refilled before `showProgress`: on easy the fourth kind makes the
        // progress 4, and `fillFrameByProgress.at(4)` would throw, as its four entries end at
        // index 3.
        if (cakeProgress() == shelf.size()) {
            slotNeeded_.assign(shelf.size(), true);
            ++cakesCompleted_;
        }
        showProgress();
    }

    [[nodiscard]] RetryDrop retryDrop() const override {
        return {.heightAboveFloor = 100, .cooldown = trial_.retryCooldown, .resetsMotion = true};
    }

    [[nodiscard]] bool panZone(float startX, float /*drag*/) const override {
        return startX < panZoneWidth;
    }

    // A hit counted before this check can still rescue the run: at 0 s, a bonus of 12 s leaves 12
    // s. The timer is cancelled first, so that no later tick takes the count below zero.
    void endTest() override {
        if (timeLeft_ <= 0s) {
            timerDownDelay_.cancel();
            saveResults();
            scene_.endRun(trial_.resultOverlay);
        }
    }

    [[nodiscard]] std::string_view quitTarget() const override {
        return scene::TT_difficultySelect;
    }

private:
    [[nodiscard]] std::size_t cakeProgress() const {
        return static_cast<std::size_t>(std::ranges::count(slotNeeded_, false));
    }

    void tickClock() {
        --timeLeft_;
        showProgress();
    }

    void showProgress() {
        chalkboard_->show(timeLeft_, cakesCompleted_);
        World& world = scene_.world();
        world.fill.setFrame(trial_.fillFrameByProgress.at(cakeProgress()));
        for (Slot slot = 0; slot < slotNeeded_.size(); ++slot) {
            world.nextItem[slot]->setAlpha(slotNeeded_[slot] ? 1 : deliveredSlotAlpha);
        }
    }

    void saveResults() {
        services_.save.set(key::itemsUsedTT, itemsUsed_);
        // A tie is no new best: with 5 stored, 5 cakes change and submit nothing, while 6 are
        // stored and go to the leaderboard, if the trial has one.
        if (cakesCompleted_ > services_.save.get(trial_.bestCakesKey)) {
            services_.save.set(trial_.bestCakesKey, cakesCompleted_);
            if (trial_.timeoutLeaderboard) {
                services_.leaderboards.submitHighScore(*trial_.timeoutLeaderboard, cakesCompleted_);
            }
        }
    }

    LevelScene& scene_;
    Services& services_;
    // A copy, so the rules do not depend on how long the caller keeps its definition.
    TrialDefinition trial_;
    std::optional<Chalkboard> chalkboard_;

    std::chrono::seconds timeLeft_;
    Subscription timerDownDelay_;
    /// For the cake in the making; never all false.
    std::vector<bool> slotNeeded_;
    int cakesCompleted_ = 0;
    // Counts misses as well as hits.
    int itemsUsed_ = 0;
};

} // namespace

std::unique_ptr<Scene> makeTrial(Services& services, const TrialDefinition& trial) {
    return std::make_unique<LevelScene>(services, trial.kitchen, [&](LevelScene& scene) {
        return std::make_unique<TrialRules>(scene, trial);
    });
}

} // namespace flourfling
