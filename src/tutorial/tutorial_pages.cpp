/*
 * Builds the data for the tutorial pages: which screenshots lie on top of each other, what the
 * guide says, and when things fade or move. show and hide make single steps, slideShow and
 * tapShowing join them into a cycle, and tutorialPages places the results in the page list.
 * Nothing runs here; the timings take effect when a scene plays the definitions.
 */
#include "tutorial/tutorial_pages.hpp"

namespace flourfling {
namespace {

constexpr std::string_view zhiFront = "assets/chibizhi_frontRight.png";
constexpr std::string_view zhiBack = "assets/chibizhi_backRight.png";
constexpr std::string_view lyonFront = "assets/chibilyon_frontRight.png";

// The finger shares its numbering with the screenshots, which start at 1, so 0 is free for it.
constexpr int finger = CycleStep::finger;
// As good as instant, for changes that should not be seen as a fade.
constexpr GameTime jump = 1ms;
constexpr GameTime dissolve = 600ms;

CycleStep show(int element, GameTime at, GameTime over = dissolve) {
    return {element, {.delay = at, .time = over, .alpha = 1}};
}

CycleStep hide(int element, GameTime at, GameTime over = dissolve) {
    return {element, {.delay = at, .time = over, .alpha = 0}};
}

/// Four screenshots in a row from `first`, along with `more`.
std::vector<CycleStep> slideShow(int first, std::vector<CycleStep> more = {}) {
    // `first` lies at the back and is not faded. With first = 1, slides 2, 3 and 4 cover it in
    // turn; at 6000 ms 2 and 3 vanish unseen behind 4, and only then does the fade of 4 uncover 1
    // again.
    more.insert(more.end(), {show(first + 1, 1500ms), show(first + 2, 3000ms),
                             show(first + 3, 4500ms), hide(first + 1, 6000ms, jump),
                             hide(first + 2, 6000ms, jump), hide(first + 3, 6000ms)});
    return more;
}

/// The finger rests on a control, and then `result` shows what the tap has done.
Demonstration tapShowing(int result, GameTime resultFadeOut) {
    // The result fades out from 5000 ms, which is the default loop period, so its fade overlaps
    // the start of the next cycle.
    return {.cycleSteps = {show(finger, 50ms), show(result, 2500ms), hide(finger, 2500ms, 300ms),
                           hide(result, 5000ms, resultFadeOut)}};
}

} // namespace

std::vector<TutorialPageDefinition> tutorialPages() {
    constexpr Vec2 pullStart{380, 470};
    // The finger drags from (380, 470) to (320, 530), then turns invisible while it jumps back to
    // pullStart, so that the next cycle begins from the same place.
    const std::vector<CycleStep> pull{
        show(finger, 50ms, 200ms),
        {finger, {.delay = 1500ms, .time = 300ms, .position = Vec2{320, 530}}},
        {finger, {.delay = 3200ms, .time = jump, .position = pullStart, .alpha = 0}}};

    // Page 1 starts its first cycle at 1200 + 6010 = 7210 ms; the default values give 10 + 5000 =
    // 5010 ms.
    return {
        {.pageNumber = 1,
         .screenshots = {1, 2, 3, 4},
         .speech = {zhiFront, "Welcome to the tutorial!", 43},
         .secondSpeech = Speech{zhiBack, "Your goal is to get the ingredients into the bowl", 45},
         .poseChangeTime = 3000ms,
         .introEndTime = 7000ms,
         .caption = Caption{"Aim and shoot the ingredient", 35},
         .fingerStart = pullStart,
         .demonstration = Demonstration{1200ms, 6010ms, slideShow(1, pull)}},

        {.pageNumber = 2,
         .screenshots = {6, 7},
         .speech = {lyonFront, "You can check the ingredients needed by tapping the recipe icon",
                    39},
         .caption = Caption{"Read the ingredient requeriments", 35},
         .fingerStart = Vec2{1100, 150},
         .demonstration = tapShowing(7, jump)},

        {.pageNumber = 3,
         .screenshots = {8, 9},
         .speech = {zhiBack, "Select the ingredient you want by tapping it on the shelf", 40},
         .caption = Caption{"Select ingredient", 40},
         .fingerStart = Vec2{250, 200},
         .demonstration = tapShowing(9, jump)},

        {.pageNumber = 4,
         .screenshots = {10, 11},
         .speech = {lyonFront, "If you want to skip to next shot you can tap the retry button", 40},
         .caption = Caption{"Press the retry button to shoot again", 29},
         .fingerStart = Vec2{940, 180},
         .demonstration = tapShowing(11, dissolve)},

        {.pageNumber = 5,
         .screenshots = {12, 13, 14, 15},
         .speech = {zhiFront, "Use the jello to make your item bounce", 40},
         .demonstration = Demonstration{.loopPeriod = 6010ms, .cycleSteps = slideShow(12)}},

        {.pageNumber = 6,
         .screenshots = {16, 17},
         .speech = {lyonFront, "Knock the honey down! Make sure it lands into the bowl", 35},
         .caption = Caption{"Use the ingredients to push the honey", 29},
         .demonstration = Demonstration{.cycleSteps = {show(17, 2500ms), hide(17, 5000ms)}}},

        {.pageNumber = 7,
         .screenshots = {18},
         .speech = {lyonFront, "Test your skills in the Time Trial mode.", 30,
                    "Everytime you complete one set of items, you bake one cake"},
         .introEndTime = 6000ms,
         .caption = Caption{"Score ingredients to get extra time", 30},
         .autoReturnTime = 13'000ms},
    };
}

} // namespace flourfling
