/*
 * Builds the end screen of a campaign level from the outcome and the score percentage found in the
 * save data. The percentage gives the stars, the stars pick a verdict with face, heading and
 * remarks, and the percentage also picks the cake. It has to be saved before this scene is
 * constructed, because it is read just once. The buttons then lead to the level select or to a
 * fresh copy of the same level.
 */
#include "frontend/judge.hpp"

#include "platform/display/sprite.hpp"
#include "platform/display/text.hpp"
#include "services/stars.hpp"

#include <algorithm>
#include <array>

namespace flourfling {
namespace {

constexpr auto scoreFrames = std::to_array<SpriteFrame>({
    {"score1.png", {449, 2, 445, 481}},
    {"score2.png", {2, 2, 445, 481}},
});
constexpr SpriteSheet scoreSS_spriteData{"assets/scoreSS_spriteSheet.png", scoreFrames};
constexpr Sequence scorePlay{.frameCount = 2, .duration = 500ms, .loopCount = Sequence::withoutEnd};

// The remarks are English source texts, which the scene passes through the localization before
// showing them.
struct Verdict {
    std::string_view face;
    std::string_view heading;
    std::string_view stars;
    std::vector<std::string_view> comments;
};

// Accepts 0 to 3 stars, the index into the table; at() throws for anything else. Returning a copy
// from the local array works because its views point at string literals, which live as long as the
// program.
Verdict verdictFor(int stars) {
    const std::array<Verdict, 4> verdicts{{
        {"assets/mossi_ew.png",
         "assets/endText_niceTry.png",
         "assets/stars0-h.png",
         {"I think you misread the recipe", "I'm not sure that's going to be edible",
          "It uh, looks interesting...", "You may not be ready for cakes just yet"}},
        {"assets/mossi_ew.png",
         "assets/endText_notBad.png",
         "assets/stars1-h.png",
         {"Let's try again one more time", "You almost had it",
          "A little more practice and you're there"}},
        {"assets/mossi_ok.png",
         "assets/endText_notBad.png",
         "assets/stars2-h.png",
         {"Looks good let's try a piece", "You have talent", "Good job"}},
        {"assets/mossi_happy.png",
         "assets/endText_wellDone.png",
         "assets/stars3-h.png",
         {"Perfection!", "I can hardly wait to taste it",
          "You might be ready for your own bakery"}},
    }};
    return verdicts.at(static_cast<std::size_t>(stars));
}

struct Cake {
    std::string_view image;
    /// The taller the cake, the higher its centre.
    float y;
    // Inclusive: exactly 85 still earns the cake listed with 85.
    double leastPercent = 0;
};

// Used for every loss, whatever the percentage, so it needs no threshold.
constexpr Cake burntCake{"assets/cake1.png", 380};
constexpr std::array<Cake, 6> cakesFromTheBest{{
    {"assets/cake7.png", 320, 85},
    {"assets/cake6.png", 340, 70},
    {"assets/cake5.png", 350, 55},
    {"assets/cake4.png", 360, 40},
    {"assets/cake3.png", 370, 25},
    {"assets/cake2.png", 380, 0},
}};

// Takes the first cake whose threshold is met, so the table must stay in descending order. A score
// of 60 fails 85 and 70 and gets cake5 at 55. The last threshold of 0 guarantees a match for every
// score from 0 up; the result is dereferenced unchecked, so that row has to stay.
const Cake& cakeForWin(double scorePercent) {
    return *std::ranges::find_if(
        cakesFromTheBest, [=](const Cake& cake) { return scorePercent >= cake.leastPercent; });
}

constexpr TextStyle commentStyle{.font = font::andikaBasic,
                                 .size = 30,
                                 .color = black,
                                 .width = 300,
                                 .alignment = Alignment::centre,
                                 .maxSize = {0, 116}};

} // namespace

Judge::Judge(Services& services, Outcome outcome) : CampaignOverlay(services) {
    const bool isWin = outcome == Outcome::win;
    const double percent = services.save.get(key::endScorePercent);
    // A loss gets the verdict for 0 stars even if its percentage is high.
    const Verdict verdict = verdictFor(isWin ? starsForWin(percent) : 0);
    const Cake& baked = isWin ? cakeForWin(percent) : burntCake;
    const std::string_view remark =
        verdict.comments.at(services.platform.stage().random.index(verdict.comments.size()));

    // Everything below is placed relative to this point, so the whole card shifts together with
    // endTopY().
    const Vec2 top{0, endTopY(screen())};
    view().add<Image>(top + Vec2{640, 0}, "assets/endBackground.png").setAnchor(topCentre);
    addButton(top + Vec2{200, 640}, "assets/buttons/menu1.png",
              [&services] { services.scenes.goTo(scene::levelSelect_campaign, fadeOptions); });
    addButton(top + Vec2{490, 630}, "assets/buttons/restart1.png", [this] { restartLevel(); });
    view().add<Sprite>(top + Vec2{340, 300}, scoreSS_spriteData).play(scorePlay);

    auto& face = view().add<Image>(top + Vec2{970, isWin ? 333.F : 330.F}, verdict.face);
    auto& heading = view().add<Image>(top + Vec2{320, 70}, verdict.heading);
    // Follows the face: after a win that is at (970, 333) from the top, which puts the bubble at
    // (710, 83).
    auto& bubble = view().add<Image>(face.position() - Vec2{260, 250}, "assets/mossi_bubble.png");
    view().add<Text>(bubble.position() - Vec2{15, 0}, services.texts().str(remark), commentStyle);
    auto& cake = view().add<Image>(top + Vec2{340, baked.y}, baked.image);
    auto& scoreImageText = view().add<Image>(top + Vec2{240, 515}, "assets/scoreImageText.png");
    auto& stars = view().add<Image>(scoreImageText.position() + Vec2{150, 0}, verdict.stars);

    // A good cake takes the front of the stage; after a loss the judge does.
    if (!isWin) {
        // Each move relies on the ones before it. From back to front the result is cake, bubble,
        // heading, remark, face, stars and score label.
        bubble.moveBehind(heading);
        cake.moveBehind(bubble);
        stars.moveBehind(scoreImageText);
        face.moveBehind(stars);
    }
}

void Judge::addButton(Vec2 position, std::string_view image, Action action) {
    auto& button = view().add<Image>(position, image);
    button.setScale(0.8F);
    button.onTouch(scope(), TouchPhase::ended, std::move(action));
}

void Judge::restartLevel() {
    const std::string level = services().save.get(key::selectedCAname);
    // The finished level must be purged first, so that goTo() builds a new one instead of
    // returning to the played one.
    services().scenes.purge(level);
    services().scenes.goTo(level, fadeOptions);
}

} // namespace flourfling
