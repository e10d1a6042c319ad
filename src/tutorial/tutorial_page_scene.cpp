/*
 * Plays one tutorial page: a guide speaks over greyed screenshots, then leaves as the grey lifts.
 * The constructor makes the objects up front, many of them transparent, and keeps pointers to
 * those that will change. `enter` then schedules the page in advance as delayed tweens and timers.
 * On a page with a demonstration, `changeScreens` runs once per loop and brings in the caption; on
 * others, `enter` fades the caption in itself.
 */
#include "tutorial/tutorial_page_scene.hpp"

#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"

namespace flourfling {
namespace {

constexpr Vec2 captionCentre{370, 655};
constexpr Vec2 captionSize{700, 100};
constexpr Vec2 captionMargin{40, 10};

constexpr Vec2 guideOffScreen{-300, 480};
constexpr Vec2 guidePlace{200, 480};
constexpr Vec2 bubbleCentre{720, 200};
constexpr Vec2 bubbleTextSize{580, 230};

constexpr Vec2 menuButtonPlace{1170, 655};
constexpr float buttonPitch = 160;

// For a change that must look instant yet still wait out its delay like the other tweens.
constexpr GameTime jump = 1ms;
constexpr GameTime beat = 600ms;
constexpr GameTime wordsFadeIn = 400ms;
constexpr GameTime turnAround = 200ms;
constexpr GameTime captionDelay = 50ms;

TextStyle styleOf(float size, Color color, Vec2 box) {
    return {.font = font::andikaBasic,
            .size = size,
            .color = color,
            .width = box.x,
            .alignment = Alignment::centre,
            .maxSize = box};
}

std::string wordsOf(const Speech& speech, const Localization& texts) {
    std::string words = texts.str(speech.key);
    if (!speech.secondKey.empty()) {
        words += '\n' + texts.str(speech.secondKey);
    }
    return words;
}

} // namespace

// What is added later lies on top, so the order matters: the grey covers the screenshots, caption
// and finger, but not the buttons or the guide.
TutorialPageScene::TutorialPageScene(Services& services, TutorialPageDefinition page)
    : GameScene(services), page_(std::move(page)) {
    const Localization texts = services.texts();
    addDemonstration(texts);
    greyRect_ = &view().add<Rectangle>(Screen::centre, Vec2{1920, 1080}, black.faded(0.6F));
    addButtons();
    addGuide(texts);
}

void TutorialPageScene::enter() {
    // The menu or a neighbouring page: so no page is ever resumed half way.
    services().scenes.purge(services().scenes.previousName());
    startIntro();
    if (const auto& demonstration = page_.demonstration) {
        scope().after(demonstration->loopStartDelay, [this, period = demonstration->loopPeriod] {
            scope().every(period, [this] { changeScreens(); });
        });
    } else {
        fade(caption_, 1, page_.introEndTime, beat);
    }
    if (page_.autoReturnTime) {
        scope().after(*page_.autoReturnTime,
                      [this] { services().scenes.goTo(scene::menu, fadeOptions); });
    }
}

bool TutorialPageScene::onKey() {
    services().scenes.goTo(scene::menu, fadeOptions);
    return true;
}

template <typename T, typename... Args>
T& TutorialPageScene::addFadedOut(Vec2 position, Args&&... args) {
    T& object = view().add<T>(position, std::forward<Args>(args)...);
    object.setAlpha(0);
    return object;
}

// `elements_` holds the screenshots under their numbers and the finger under `CycleStep::finger`,
// so that value must not be one of the numbers.
void TutorialPageScene::addDemonstration(const Localization& texts) {
    for (const int number : page_.screenshots) {
        elements_[number] = &addFadedOut<Image>(
            Screen::centre, fmt::format("assets/tutorials/tutorial{:02}.jpg", number));
    }
    // The first screenshot is in view from the start, so a page needs at least one.
    elements_.at(page_.screenshots.front())->setAlpha(1);

    // The text keeps inside a margin: 700 by 100 less 40 by 10 leaves 660 by 90. Without a caption
    // `caption_` stays empty, and fading it does nothing.
    if (const auto& caption = page_.caption) {
        caption_ = {
            &addFadedOut<Rectangle>(captionCentre, captionSize, black.faded(0.7F)),
            &addFadedOut<Text>(captionCentre, texts.str(caption->key),
                               styleOf(caption->fontSize, white, captionSize - captionMargin))};
    }
    if (page_.fingerStart) {
        elements_[CycleStep::finger] =
            &addFadedOut<Image>(*page_.fingerStart, "assets/fingerTouch.png");
    }
}

// From the right, so that on the last page Previous moves up into Next's place.
void TutorialPageScene::addButtons() {
    // Each button takes the next place to the left: Menu at x 1170, Next at 1010, Previous at 850,
    // or at 1010 when there is no Next.
    Vec2 place = menuButtonPlace;
    const auto addButton = [&](std::string_view image, TouchPhase phase, std::string target) {
        view().add<Image>(place, image).onTouch(scope(), phase, [this, name = std::move(target)] {
            clickThroughTo(name, fadeOptions);
        });
        place.x -= buttonPitch;
    };
    addButton("assets/buttons/tutorialMenu.png", TouchPhase::ended, std::string(scene::menu));
    if (page_.pageNumber < tutorialPageCount) {
        addButton("assets/buttons/tutorialNext.png", TouchPhase::began,
                  scene::tutorialPage(page_.pageNumber + 1));
    }
    if (page_.pageNumber > 1) {
        addButton("assets/buttons/tutorialPrevious.png", TouchPhase::began,
                  scene::tutorialPage(page_.pageNumber - 1));
    }
}

// The speakers' words share one place in the bubble, so only their alpha decides whose are seen. A
// second pose waits at `guidePlace`, where the first one stands when they change over.
void TutorialPageScene::addGuide(const Localization& texts) {
    dialogueBubble_ = &addFadedOut<Image>(bubbleCentre, "assets/dialoguebubble.png");
    const auto addSpeaker = [&](const Speech& speech, Vec2 start) {
        auto& pose = addFadedOut<Image>(start, speech.pose);
        pose.moveBehind(*dialogueBubble_);
        speakers_.push_back(
            {&pose, &addFadedOut<Text>(bubbleCentre, wordsOf(speech, texts),
                                       styleOf(speech.fontSize, black, bubbleTextSize))});
    };
    addSpeaker(page_.speech, guideOffScreen);
    if (page_.secondSpeech) {
        addSpeaker(*page_.secondSpeech, guidePlace);
    }
    tutorialQ_ = &addFadedOut<Text>(bubbleCentre - Vec2{450, 100},
                                    texts.str("Tutorial %d/7", {std::to_string(page_.pageNumber)}),
                                    TextStyle{.font = font::andikaBasic, .size = 35});
}

// The pose slides in from 0 to 600 ms, the bubble fades in from 600 to 1200, the words from 1200
// to 1600. A pose change or an end before 1600 would overlap these tweens.
void TutorialPageScene::startIntro() {
    const Speaker& first = speakers_.front();
    const Speaker& last = speakers_.back();
    const GameTime end = page_.introEndTime;

    scope().tween(*first.pose, {.time = beat, .position = guidePlace, .alpha = 1});
    fade({dialogueBubble_, tutorialQ_}, 1, beat, beat);
    fade({first.words}, 1, 2 * beat, wordsFadeIn);

    if (page_.secondSpeech) {
        const GameTime change = page_.poseChangeTime;
        fade({first.pose}, 0, change, turnAround);
        fade({last.pose}, 1, change, turnAround);
        // The old words are cut, not faded, or they would show through the new ones in the same
        // place.
        fade({first.words}, 0, change, jump);
        fade({last.words}, 1, change, wordsFadeIn);
        scope().tween(*last.pose,
                      {.delay = end, .time = beat, .position = guideOffScreen, .alpha = 0});
    }

    // With one speaker, `first` and `last` are the same, and this takes the only pose away at once
    // while its words fade. With two, the first pose is already transparent and is only moved.
    scope().tween(*first.pose, {.delay = end, .time = jump, .position = guideOffScreen});
    fade({dialogueBubble_, tutorialQ_, last.words, greyRect_}, 0, end, beat);
}

// Each loop schedules all its steps at once, and their tweens' own delays spread them out. Nothing
// is reset between loops, so the steps themselves must bring the elements back, and within
// `loopPeriod`. A step for an element that the page never made, such as the finger without
// `fingerStart`, makes `at` throw.
void TutorialPageScene::changeScreens() {
    fade(caption_, 1, captionDelay, beat);
    for (const CycleStep& step : page_.demonstration->cycleSteps) {
        scope().tween(*elements_.at(step.element), step.tween);
    }
}

void TutorialPageScene::fade(const std::vector<DisplayObject*>& objects, float alpha,
                             GameTime delay, GameTime time) {
    for (DisplayObject* object : objects) {
        scope().tween(*object, {.delay = delay, .time = time, .alpha = alpha});
    }
}

} // namespace flourfling
