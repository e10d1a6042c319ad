/*
 * Checks how a window's shape sets the screen, how sprites place and play their frames, and how
 * text fits its box. Sprites and texts are added to the fixture's root, and frame() gathers the
 * quads that the root would draw, so a test can compare a picture without showing it. Time moves
 * on through the player's waits.
 */
#include "platform/display/sprite.hpp"
#include "platform/display/text.hpp"
#include "support/matchers.hpp"
#include "support/platform_test.hpp"

namespace flourfling {
namespace {

class DisplayTest : public PlatformTest {
protected:
    DrawList frame() {
        DrawList quads;
        root->draw(quads, {}, 1);
        return quads;
    }
};

TEST(ScreenTest, TheWindowsShapeSetsTheHeightAndTheContentIsCentredBetweenBars) {
    struct Case {
        PixelSize window;
        float height;
        Vec2 topLeftPixel;
    };
    // The content is 1280 wide and, in these cases, 720 to 960 high. At 2560 × 1080 it is scaled
    // by 1.5 to 1920 pixels, which leaves bars of 320. At 640 × 640 the height stops at 960, which
    // is 480 pixels, with bars of 80.
    for (const auto& [window, height, topLeftPixel] :
         {Case{{2560, 1080}, 720, {320, 0}}, Case{{1920, 1200}, 800, {0, 0}},
          Case{{640, 480}, 960, {0, 0}}, Case{{640, 640}, 960, {0, 80}}}) {
        const Screen screen(window);
        EXPECT_EQ(screen.height(), height);
        EXPECT_EQ(screen.fitInto(window).apply({0, screen.topOffset()}), topLeftPixel);
    }
}

TEST_F(DisplayTest, ATrimmedFrameKeepsItsPlaceAndASequenceRestsOnItsLastFrame) {
    const std::array<SpriteFrame, 3> frames{
        {{"trimmed", {4, 4, 10, 10}, {100, 40}, {90, 0, 10, 10}},
         {"second", {0, 0, 8, 8}},
         {"third", {8, 0, 8, 8}}}};
    auto& sprite = root->add<Sprite>({500, 500}, SpriteSheet{"assets/ok.png", frames});
    EXPECT_EQ(sprite.size(), (Vec2{100, 40}));
    // The full frame is 100 × 40 around (500, 500), so it starts at (450, 480). The trimmed part
    // begins 90 to the right and is 10 × 10, which puts its centre at (545, 485).
    EXPECT_EQ(frame().at(0).centre, (Vec2{545, 485}));

    sprite.play({.frameCount = 3, .duration = 300ms});
    player.wait(100ms);
    EXPECT_EQ(sprite.frame(), 2);
    player.wait(1s);
    EXPECT_EQ(sprite.frame(), 3);

    sprite.play({.frameCount = 2, .duration = 200ms, .loopCount = Sequence::withoutEnd});
    player.wait(1s);
    // One second is exactly five rounds of 200 ms, so the loop is back at its start.
    EXPECT_EQ(sprite.frame(), 1);
}

TEST_F(DisplayTest, TextWrapsInItsBoxShrinksToFitAndIsRasterisedOnlyWhenItChanges) {
    const TextStyle style{.font = font::andikaBasic, .size = 40, .width = 200};
    auto& text = root->add<Text>({}, "Œuf à la crème brûlée", style);
    EXPECT_EQ(text.size(), (Vec2{200, 150}));
    // A single word has no place to wrap, so it is shrunk to the box's width and stays on one
    // line.
    text.setText("Anticonstitutionnellement");
    EXPECT_EQ(text.size().x, 200);
    EXPECT_LT(text.size().y, 50);

    // Read before the first drawing, so neither drawing nor setting the same text again may
    // rasterise anything.
    const std::size_t before = platform.stage().fonts.rasterisedSoFar();
    const DrawList first = frame();
    text.setText("Anticonstitutionnellement");
    EXPECT_TRUE(frame() == first);
    EXPECT_EQ(platform.stage().fonts.rasterisedSoFar(), before);
}

} // namespace
} // namespace flourfling
