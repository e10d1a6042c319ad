/*
 * Places windows of various sizes on various screens and checks rules that hold for each result,
 * in place of exact positions. The frame is added around the placed window first, because the
 * frame too must stay inside the usable area, and it is the framed whole that gets centred.
 */
#include "platform/graphics/screen.hpp"
#include "platform/window.hpp"

#include <gmock/gmock.h>

namespace flourfling {
namespace {

// Shared edges count as inside, so a window that fills the area exactly passes.
bool operator<=(PixelRect inner, PixelRect outer) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

TEST(WindowTest, AWindowOpensWhereAllOfItAndItsFrameCanBeReachedInTheShapeAskedFor) {
    struct Case {
        PixelSize wanted;
        PixelRect usable;
        WindowFrame frame;
    };
    const PixelRect laptop{0, 0, 1280, 720};
    const PixelRect belowAPanel{0, 32, 1280, 688};
    const WindowFrame titled{.top = 30, .left = 2, .bottom = 2, .right = 2};
    for (const auto& [wanted, usable, frame] : std::vector<Case>{
             {{1280, 720}, {0, 0, 2560, 1440}, {}},
             {{2560, 1440}, laptop, {}},
             {{2560, 1440}, belowAPanel, titled},
             {{1024, 768}, belowAPanel, titled},
             {{1366, 768}, belowAPanel, titled},
             {{1111, 999}, {-1920, 0, 1920, 1050}, titled},
             {{8192, 8000}, {1280, 100, 1000, 700}, titled},
         }) {
        const PixelRect placed = placeWindow(wanted, usable, frame);
        const PixelRect framed{placed.x - frame.left, placed.y - frame.top,
                               placed.width + frame.left + frame.right,
                               placed.height + frame.top + frame.bottom};
        SCOPED_TRACE(testing::Message()
                     << wanted.width << 'x' << wanted.height << " placed at " << placed.x << ','
                     << placed.y << ' ' << placed.width << 'x' << placed.height);
        EXPECT_TRUE(framed <= usable);
        // A window that had to shrink must still give a screen of the same height as the wanted
        // size would, which shows that its shape was kept.
        EXPECT_EQ(Screen(placed.size()).height(), Screen(wanted).height());
        // Centred.
        EXPECT_LE(
            std::abs((framed.x - usable.x) - (usable.x + usable.width - framed.x - framed.width)),
            1);
        // An odd remainder cannot be halved. For 1111x999 the framed height is 999 + 32 = 1031 of
        // 1050, which leaves 19 rows: 9 on one side and 10 on the other.
        EXPECT_LE(
            std::abs((framed.y - usable.y) - (usable.y + usable.height - framed.y - framed.height)),
            1);
        const bool fits = wanted.width + frame.left + frame.right <= usable.width &&
                          wanted.height + frame.top + frame.bottom <= usable.height;
        // Just the first and the sixth case get here. 1024x768, for one, needs 768 + 32 = 800 rows
        // where 688 are usable.
        if (fits) {
            EXPECT_EQ(placed.size(), wanted);
        }
    }
}

} // namespace
} // namespace flourfling
