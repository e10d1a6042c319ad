/*
 * Checks the count that stillSteps gives: so many steps must leave the picture and the noted
 * events as they are, and the step after them is the first that may not. Each StillCase sets up
 * one situation in the first scene and names the count expected; the parametrised test compares
 * the count, waits through the still steps and then takes one more. The last test passes over such
 * steps with skipStillSteps and looks at the clock.
 */
#include "platform/display/emitter.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/sprite.hpp"
#include "support/platform_test.hpp"

namespace flourfling {
namespace {

class PlainScene : public Scene {
public:
    using Scene::Scene;
    using Scene::scope;
};

// StillCase and the fixture name each other, and a reference in a function type needs no more than
// this declaration.
class StillScreenTest;

struct StillCase {
    std::string name;
    std::function<void(StillScreenTest&)> setUp;
    Steps stillSteps;
    /// A tween's first step starts it from where its object already is.
    bool isNextStepSeen = true;

    // GoogleTest finds this by the type of its argument; without it, a failure would print the
    // bytes of the struct.
    friend void PrintTo(const StillCase& stillCase, std::ostream* out) { *out << stillCase.name; }
};

// The using lines make these members public, since the functions in the cases work on the fixture
// from outside.
class StillScreenTest : public PlatformTest, public testing::WithParamInterface<StillCase> {
public:
    using PlatformTest::noting;
    using PlatformTest::platform;
    using PlatformTest::player;

    StillScreenTest() {
        for (const char* name : {"first", "second"}) {
            platform.scenes().add(
                name, [this] { return std::make_unique<PlainScene>(platform.stage()); });
        }
        platform.scenes().goTo("first");
        platform.settle();
    }

    Group& view() { return platform.scenes().scene()->view(); }
    Scope& sceneScope() { return dynamic_cast<PlainScene&>(*platform.scenes().scene()).scope(); }

    Sprite& addSprite() {
        static const std::array<SpriteFrame, 3> frames{
            {{"first", {0, 0, 8, 8}}, {"second", {8, 0, 8, 8}}, {"third", {16, 0, 8, 8}}}};
        return view().add<Sprite>({500, 500}, SpriteSheet{"assets/ok.png", frames});
    }

    void addSparks(float lifespan) {
        // Both values of the lifespan are the same, so the sparks burn out together and a case can
        // wait for exactly that long.
        view().add<Emitter>({500, 500}, EmitterParams{.texture = platform.stage().pictures.bar(),
                                                      .particleCount = 3,
                                                      .lifespan = {lifespan, lifespan},
                                                      .speed = {100, 100},
                                                      .size = {4, 4}});
    }

    /// With what the game keeps, as far as a step can change it here.
    std::pair<DrawList, std::vector<std::string>> state() const {
        // The picture alone would miss a step that only runs a handler, as a frame listener does;
        // the events show it.
        DrawList frame;
        platform.describeFrame(frame);
        return {frame, events};
    }
};

// The window sleeps through the steps that are counted as still, so none may change anything; and
// it must wake for the first that does.
TEST_P(StillScreenTest, TheStepsCountedAsStillChangeNothingAndTheNextDoes) {
    GetParam().setUp(*this);
    // A change of scene or a new object must have taken effect before the steps are counted.
    platform.settle();
    const Steps still = platform.stillSteps();
    EXPECT_EQ(still, GetParam().stillSteps);

    const auto before = state();
    // Steps::max() cannot be waited for, so 300 steps stand in for it, and the step after them is
    // then not tried.
    constexpr Steps enough{300};
    player.wait(std::min(still, enough));
    EXPECT_EQ(state(), before) << "after " << std::min(still, enough).count() << " steps";

    if (still < enough) {
        platform.step();
        // Compared with the flag both ways, so a tween that moved its object in its first step
        // would fail as well.
        EXPECT_EQ(state() != before, GetParam().isNextStepSeen);
    }
}

// The counts fit 60 steps a second, less the step in which the change comes: 500 ms are 30 steps,
// so 29 are still; a frame of 100 ms is 6, so 5 are; a delay of 200 ms is 12, so 11 are.
INSTANTIATE_TEST_SUITE_P(
    , StillScreenTest,
    testing::Values(
        StillCase{"Nothing", [](StillScreenTest&) {}, Steps::max()},
        StillCase{"ATimer",
                  [](StillScreenTest& test) {
                      auto& box = test.view().add<Rectangle>({}, Vec2{10, 10});
                      test.sceneScope().after(500ms, [&box] { box.setPosition({50, 50}); });
                  },
                  Steps{29}},
        StillCase{"ASpriteThatPlays",
                  [](StillScreenTest& test) {
                      test.addSprite().play({.frameCount = 3, .duration = 300ms});
                  },
                  Steps{5}},
        StillCase{"ASpriteThatLoops",
                  [](StillScreenTest& test) {
                      Sprite& sprite = test.addSprite();
                      sprite.play(
                          {.frameCount = 2, .duration = 200ms, .loopCount = Sequence::withoutEnd});
                      // 350 ms are 21 steps, three into the fourth frame of six steps each. The
                      // next change comes in three steps, so two are still.
                      test.player.wait(350ms);
                  },
                  Steps{2}},
        StillCase{"ASpriteAtRest",
                  [](StillScreenTest& test) {
                      test.addSprite().play({.frameCount = 3, .duration = 300ms});
                      test.player.wait(300ms);
                  },
                  Steps::max()},
        StillCase{"AHiddenSpriteThatPlays",
                  [](StillScreenTest& test) {
                      // The sprite goes on playing, but nothing of it is drawn, so no step needs
                      // to be shown.
                      Sprite& sprite = test.addSprite();
                      sprite.play({.frameCount = 3, .duration = 300ms});
                      sprite.setVisible(false);
                  },
                  Steps::max()},
        StillCase{"SparksInTheAir", [](StillScreenTest& test) { test.addSparks(0.5F); }, Steps{}},
        StillCase{"SparksBurntOut",
                  [](StillScreenTest& test) {
                      test.addSparks(0.5F);
                      test.player.wait(500ms);
                  },
                  Steps::max()},
        StillCase{"ADelayedTween",
                  [](StillScreenTest& test) {
                      auto& box = test.view().add<Rectangle>({}, Vec2{10, 10});
                      test.sceneScope().tween(
                          box, {.delay = 200ms, .time = 100ms, .position = Vec2{50, 50}});
                  },
                  Steps{11}, false},
        StillCase{"AFrameListener",
                  [](StillScreenTest& test) { test.sceneScope().onFrame(test.noting("frame")); },
                  Steps{}},
        StillCase{"AFade",
                  [](StillScreenTest& test) {
                      // The fade is under way once the platform has settled, and it changes the
                      // picture in each step, so none is still.
                      test.platform.scenes().goTo("second", {.fade = 500ms});
                      test.platform.settle();
                  },
                  Steps{}}),
    [](const testing::TestParamInfo<StillCase>& stillCase) { return stillCase.param.name; });

TEST_F(PlatformTest, StepsSkippedAsStillKeepTheClockAsStepsRunWould) {
    const Clock& clock = platform.stage().clock;
    scope.after(500ms, [&] { events.push_back(fmt::format("{}", clock.now().count())); });
    // Stops just short of the timer: the skipped steps must not run it, and the single step after
    // them must.
    platform.skipStillSteps(platform.stillSteps());
    EXPECT_THAT(events, IsEmpty());
    platform.step();
    // The handler must read its own due time, as it would if the skipped steps had been run one by
    // one.
    EXPECT_THAT(events, ElementsAre(fmt::format("{}", GameTime{500ms}.count())));
}

} // namespace
} // namespace flourfling
