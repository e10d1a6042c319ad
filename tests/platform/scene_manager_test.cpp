/*
 * Checks in what order scenes are made, entered, left and destroyed, and who hears input during a
 * fade or under an overlay. The scenes write the calls they get into one list, each with its name
 * in front, so a test compares that list with the order it expects. The fixture brings up scene a
 * and then clears the list, so a's own create and enter are not in it.
 */
#include "platform/display/shapes.hpp"
#include "support/platform_test.hpp"

namespace flourfling {
namespace {

/// Notes all that happens to it, and answers no key.
class NotingScene : public Scene {
public:
    NotingScene(Stage& stage, std::string name, std::vector<std::string>& events)
        : Scene(stage), name_(std::move(name)), events_(events) {
        note("create");
        // Covers the whole screen, so a touch anywhere would be noted if it reached this scene.
        view().add<Rectangle>(Screen::centre, stage.screen.size()).onAnyTouch(lifetime_, [this] {
            note("touch");
        });
    }
    // Writes to the list too, so the list must outlive the scene.
    ~NotingScene() override { note("destroy"); }

    void enter() override { note("enter"); }
    void overlayBegan(std::string_view name) override { note(fmt::format("{} began", name)); }
    void overlayEnded(std::string_view name) override { note(fmt::format("{} ended", name)); }
    bool onKey() override {
        note("key");
        // False leaves the key unanswered, so it goes on from an overlay to its scene, and from
        // there to the default action.
        return false;
    }

    using Scene::scope;

private:
    void exit() override { note("exit"); }
    void note(const std::string& event) { events_.push_back(name_ + ": " + event); }

    std::string name_;
    std::vector<std::string>& events_;
    Lifetime lifetime_;
};

class SceneManagerTest : public PlatformTest {
protected:
    SceneManagerTest() {
        for (const char* name : {"a", "b", "card"}) {
            scenes.add(name, [this, name] {
                return std::make_unique<NotingScene>(platform.stage(), name, events);
            });
        }
        scenes.goTo("a");
        platform.settle();
        events.clear();
    }

    Scope& sceneScope() { return dynamic_cast<NotingScene&>(*scenes.scene()).scope(); }

    SceneManager& scenes = platform.scenes();
};

TEST_F(SceneManagerTest, ASceneThatWasLeftIsShownAgainWithoutCreateUntilItIsPurged) {
    // Scene a is left before the 100 ms are over. The timer must stay silent even though a is
    // shown again and a whole second passes.
    sceneScope().after(100ms, noting("a timer that outlived the exit"));
    scenes.goTo("b");
    scenes.goTo("a");
    scenes.purge("b");
    scenes.purge("never loaded");
    player.wait(1s);

    EXPECT_THAT(events, ElementsAre("a: exit", "b: create", "b: enter", "b: exit", "a: enter",
                                    "b: destroy"));
    EXPECT_EQ(scenes.previousName(), "b");
}

TEST_F(SceneManagerTest, ARestartAskedForInAHandlerRunsAfterItAsExitCreateEnter) {
    // The timer belongs to the very scene that it purges, so the scene must live until the handler
    // has returned.
    sceneScope().after(1ms, [this] {
        scenes.purge("a");
        scenes.goTo("a", {200ms});
        events.emplace_back("handler done");
    });
    player.wait(1s);

    EXPECT_THAT(events,
                ElementsAre("handler done", "a: exit", "a: destroy", "a: create", "a: enter"));
}

TEST_F(SceneManagerTest, NoInputGetsThroughAFadeNotEvenToTheDefaultAction) {
    scenes.goTo("b", {200ms});
    platform.settle();
    for (int i = 0; i < 3; ++i) {
        player.tap(Screen::centre);
        player.back();
    }
    // A touch that begins in the fade must not be heard when the finger is lifted either.
    player.down(Screen::centre);
    player.wait(100ms);
    player.up(Screen::centre);
    EXPECT_THAT(events, ElementsAre("a: exit", "b: create", "b: enter"));
    EXPECT_FALSE(platform.isExitRequested());

    // The same key asks for the exit once the fade is over, so it was the fade that held it back
    // before.
    player.back();
    EXPECT_TRUE(platform.isExitRequested());
}

TEST_F(SceneManagerTest, AnOverlayIsModalHearsTheKeyFirstAndIsReportedToItsScene) {
    scenes.showOverlay("card");
    platform.settle();
    player.down(Screen::centre);
    player.back();
    scenes.hideOverlay();
    platform.settle();

    // The touch stops at the card although a fills the screen below it. Hiding destroys the card
    // without a purge, and a is told after that.
    EXPECT_THAT(events,
                ElementsAre("card: create", "card: enter", "a: card began", "card: touch",
                            "card: key", "a: key", "card: exit", "card: destroy", "a: card ended"));
}

} // namespace
} // namespace flourfling
