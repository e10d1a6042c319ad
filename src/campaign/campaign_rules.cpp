/*
 * Plays a campaign level by giving a LevelScene the rules to run by. Each resolved shot goes into
 * one RecipeProgress, and the slots on offer, the bowl's fill, the dimming of finished slots and
 * the verdict are read back from it. endTest does nothing while that verdict is running; on a win
 * or a loss it saves the results and then ends the run with the matching overlay.
 */
#include "campaign/campaign_rules.hpp"

#include "campaign/recipe_progress.hpp"
#include "campaign/results.hpp"
#include "campaign/shelf_counts.hpp"
#include "level/level_scene.hpp"
#include "services/look.hpp"

namespace flourfling {
namespace {

constexpr float doneSlotAlpha = 0.6F;

/// A pan that starts right of this is cut short, to keep the view inside the room.
constexpr float freePanZone = 1000;
constexpr float longestShortPan = 700;

class CampaignRules : public LevelRules {
public:
    CampaignRules(LevelScene& scene, const LevelDefinition& level)
        : scene_(scene), services_(scene.services()), level_(level), progress_(level),
          counts_(scene.world(), progress_) {}

    Hud buildHud() override {
        auto& infoRecipe = scene_.view().add<Image>({1120, scene_.world().screen.topOffset() + 120},
                                                    "assets/recipe.png");
        infoRecipe.setName("infoRecipe");
        infoRecipe.setScale(0.25F);
        infoRecipe.onTouch(scene_.scope(), TouchPhase::ended, [this] { showRecipeCard(); });

        const Localization texts = services_.texts();
        const auto nameOf = [&](ItemKind kind) { return texts.str(traitsOf(kind).displayKey); };
        return {.itemCard{scene_.world(),
                          {.font = font::secretRecipe, .nameSize = 34, .weightOffsetY = 25},
                          nameOf},
                .retryButtonX = 930,
                .showShelfCounts = [this] { counts_.refresh(); }};
    }

    void enterMode() override {
        services_.scenes.purge(scene::levelSelect_campaign);
        showRecipeCard();
        services_.adverts.countLevelEntry();
    }

    [[nodiscard]] std::optional<Slot> pickNextKind() const override {
        return progress_.firstPending();
    }

    // A finished slot is refused even with items left. An egg slot with 3 items and a need of 1
    // closes after a first shot that hits, and its 2 unused eggs still count as shots left in the
    // result.
    [[nodiscard]] bool canPickSlot(Slot slot) const override {
        return progress_.itemsLeft(slot) > 0 && !progress_.isSlotDone(slot);
    }

    [[nodiscard]] GameTime reloadDelay(ShotOutcome /*outcome*/) const override { return 1000ms; }

    void onShotResolved(ShotOutcome outcome, ItemKind kind) override {
        // The count has to come first, because the fill frame and the slot alphas below are read
        // from the updated progress.
        progress_.count(outcome, kind);
        World& world = scene_.world();
        world.fill.setFrame(progress_.fillFrame());
        for (Slot slot = 0; slot < world.nextItem.size(); ++slot) {
            world.nextItem[slot]->setAlpha(progress_.isSlotDone(slot) ? doneSlotAlpha : 1);
        }
    }

    [[nodiscard]] RetryDrop retryDrop() const override {
        return {.heightAboveFloor = 50, .cooldown = 3000ms};
    }

    [[nodiscard]] bool panZone(float startX, float drag) const override {
        // A pan from 999 is accepted for any drag. One from 1000 or more, but left of the screen
        // width, is accepted only while the drag is below 700.
        return startX < freePanZone || (startX < Screen::width && drag < longestShortPan);
    }

    void endTest() override {
        const LevelResult result = progress_.result(scene_.state().honeyState);
        if (result == LevelResult::running) {
            return;
        }
        const bool isWon = result == LevelResult::won;
        logLine("{}", isWon ? "GANASTE NIVEL" : "PERDISTE NIVEL");
        saveResults({.isWon = isWon,
                     .shots = progress_.shots(),
                     .shotsLeft = progress_.shotsLeft(),
                     .hits = progress_.bowlCount()},
                    level_, services_.save, services_.leaderboards);
        scene_.endRun(isWon ? scene::endGameBakeWinOverlayCA : scene::endGameBakeLoseOverlayCA);
    }

    [[nodiscard]] std::string_view quitTarget() const override {
        return scene::levelSelect_campaign;
    }

private:
    void showRecipeCard() { services_.scenes.showOverlay(scene::recipeOverlayCA); }

    LevelScene& scene_;
    Services& services_;
    LevelDefinition level_;
    RecipeProgress progress_;
    // Has to stay below progress_, which it is built from, as members are set up in the order they
    // are declared.
    ShelfCounts counts_;
};

} // namespace

std::unique_ptr<Scene> makeCampaignLevel(Services& services, const LevelDefinition& level) {
    return std::make_unique<LevelScene>(services, level.kitchen(), [&](LevelScene& scene) {
        return std::make_unique<CampaignRules>(scene, level);
    });
}

} // namespace flourfling
