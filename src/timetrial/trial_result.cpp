/*
 * Shows the outcome of a trial from the save, with a button back to the choice of trials.
 */
#include "timetrial/trial_result.hpp"

#include "platform/display/text.hpp"
#include "services/look.hpp"

namespace flourfling {

// The numbers are read once, here, so a run must be saved before this scene is made;
// `TrialRules::endTest` saves before it calls `endRun`.
TrialResult::TrialResult(Services& services, const CountKey& bestCakesKey) : GameScene(services) {
    const float top = endTopY(screen());
    view().add<Image>({640, top}, "assets/endBackground.png").setAnchor(topCentre);

    auto& sumScore_back = view().add<Image>({280, top + 600}, backButtonLook.image);
    sumScore_back.setScale(backButtonScale);
    sumScore_back.onAnyTouch(scope(),
                             [&services] { services.scenes.goTo(scene::TT_difficultySelect); });

    view().add<Image>({280, top + 80}, "assets/buttons/score1.png");
    const TextStyle style{.font = font::comicNeueBold, .size = 40, .color = black};
    view().add<Text>({280, top + 280},
                     fmt::format("Cakes Completed: {}", services.save.get(bestCakesKey)), style);
    // Unlike the best count above, this belongs to the latest run that the clock ended, whichever
    // trial it was, as each such run overwrites it.
    view().add<Text>({280, top + 400},
                     fmt::format("Items used: {}", services.save.get(key::itemsUsedTT)), style);

    view().add<Image>({690, top + 360}, "assets/zhi_ok.png");
    view().add<Image>({1090, top + 350}, "assets/lyon_ok.png");
    view().add<Image>({890, top + 333}, "assets/mossi_ok.png");
}

} // namespace flourfling
