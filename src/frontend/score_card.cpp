/*
 * Builds the result overlay of a bake and passes on to the judge after a fixed time. The
 * constructor lays out the panel, the score lines and the bakers, and objects other than the band
 * go through fadeIn(), with staggered delays. The figures and the chosen character come from the
 * save data, so they must be stored before the overlay is made. enter() starts the clock for the
 * change to the judge.
 */
#include "frontend/score_card.hpp"

#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"

namespace flourfling {
namespace {

// Has to outlast the slowest line: the total starts at 2500 ms and fades in for 900 ms, so it is
// complete at 3400 ms and leaves about 600 ms to read it.
constexpr GameTime handOverTime = 4000ms;
constexpr Transition judgeFade{400ms};

constexpr Color bandPink{255, 182, 193, 0.7F};
constexpr Vec2 longestLine{400, 0};

struct Face {
    std::string_view image;
    Vec2 position;
};

struct Baker {
    Face disgusted;
    Face content;
    Face delighted;
    /// The other one, who leans in to gloat after a loss.
    std::string_view rival;
    float rivalX;

    // Both limits belong to the better face: 65 is delighted, 64.9 content, 25 still content and
    // 24.9 disgusted. The reference points into this Baker and must not outlive it.
    [[nodiscard]] const Face& faceAt(double scorePercent) const {
        if (scorePercent >= 65) {
            return delighted;
        }
        return scorePercent >= 25 ? content : disgusted;
    }
};

constexpr Baker zhi{.disgusted = {"assets/zhi_ew.png", {993, 360}},
                    .content = {"assets/zhi_ok.png", {960, 370}},
                    .delighted = {"assets/zhi_happy.png", {960, 370}},
                    .rival = "assets/lyonlel.png",
                    .rivalX = 118};

constexpr Baker lyon{.disgusted = {"assets/lyon_ew.png", {1000, 367}},
                     .content = {"assets/lyon_ok.png", {985, 367}},
                     .delighted = {"assets/lyon_happy.png", {985, 363}},
                     .rival = "assets/zhilel.png",
                     .rivalX = 122};

constexpr Vec2 rivalStart{-218, 300};

} // namespace

ScoreCard::ScoreCard(Services& services, Outcome outcome)
    : CampaignOverlay(services), outcome_(outcome), top_{0, endTopY(screen())} {
    addPanel();
    addLines();
    addBakers();
}

void ScoreCard::enter() {
    services().adverts.preloadInterstitial();
    scope().after(handOverTime, [this] {
        services().scenes.showOverlay(outcome_ == Outcome::win ? scene::endGameJudgeWinOverlayCA
                                                               : scene::endGameJudgeLoseOverlayCA,
                                      judgeFade);
    });
}

void ScoreCard::addPanel() {
    auto& band = view().add<Rectangle>(top_ + Vec2{-2000, 550}, Vec2{Screen::width, 250}, bandPink);
    // The band slides in from the far left within 200 ms, and the panel's fade waits exactly that
    // long.
    scope().tween(band, {.time = 200ms, .position = top_ + Vec2{640, 550}});

    const Tween afterBand{.delay = 200ms, .time = 1000ms};
    auto& panel = view().add<Image>(top_ + Vec2{400, 60}, "assets/endSquare.png");
    panel.setAnchor(topCentre);
    fadeIn(panel, afterBand);
    fadeIn(view().add<Image>(top_ + Vec2{390, 140}, "assets/buttons/score1.png"), afterBand);
}

void ScoreCard::addLines() {
    const Localization texts = services().texts();
    const auto addLine = [&](std::string_view label, const std::string& figures, Vec2 position,
                             GameTime delay, float size = 35) {
        const TextStyle style{
            .font = font::andikaBasic, .size = size, .color = black, .maxSize = longestLine};
        fadeIn(view().add<Text>(top_ + position, texts.str(label) + ' ' + figures, style),
               {.delay = delay, .time = 900ms});
    };

    const auto [percent, basic, itemsLeft, total] = services().save.get(key::dataForBake);
    const bool isWin = outcome_ == Outcome::win;
    addLine("Percent Clear:", fmt::format("{}%", percent), {400, 280}, 1000ms);
    addLine("Inside in Bowl:", std::to_string(basic), {390, 360}, 1500ms);
    if (isWin) {
        // The bonus is the difference of the two scores, not a product worked out here: with 40 in
        // the bowl, 3 items left and a total of 46, it reads "3x2 = 6".
        addLine("Extra Items:", fmt::format("{}x2 = {}", itemsLeft, total - basic), {400, 440},
                2000ms, 32);
    }
    // After a loss there is no bonus line, so the total moves up from 520 into its place at 440.
    addLine("Total Score:", std::to_string(total), {390, isWin ? 520.F : 440.F}, 2500ms);
}

void ScoreCard::addBakers() {
    const Character character = services().save.get(key::selectedChar);
    // Without a chosen character neither baker appears, not even the rival after a loss.
    if (character == Character::none) {
        return;
    }
    const Baker& baker = character == Character::zhi ? zhi : lyon;
    const Face& face = baker.faceAt(services().save.get(key::endScorePercent));
    fadeIn(view().add<Image>(top_ + face.position, face.image), {.delay = 400ms, .time = 1000ms});
    if (outcome_ == Outcome::loss) {
        fadeIn(view().add<Image>(rivalStart, baker.rival),
               {.delay = 1200ms, .time = 1000ms, .position = Vec2{baker.rivalX, rivalStart.y}});
    }
}

// Hides the object at once, or it would show during the tween's delay. The tween is a copy, so
// setting its alpha leaves a shared one such as afterBand untouched. A position in it still
// applies, which lets the rival slide and fade together.
void ScoreCard::fadeIn(DisplayObject& object, Tween tween) {
    object.setAlpha(0);
    tween.alpha = 1;
    scope().tween(object, tween);
}

} // namespace flourfling
