/*
 * Checks how failureBoxText() turns a raw failure reason into the text of a message box: it starts
 * with a capital, wraps long lines, replaces × and … by plain letters and dots, and cuts off a
 * long list.
 */
#include "platform/core/failure_report.hpp"

#include <gmock/gmock.h>

#include <fmt/format.h>

namespace flourfling {
namespace {

TEST(FailureReportTest, ABoxWrapsItsTextSoThatEachItemOfAListStandsOut) {
    // Lines of up to 77 characters stay whole here, while "installing" would make the first one 81
    // and moves down. The rest of a wrapped list item is indented by four, two more than the item,
    // so it does not look like a new one.
    EXPECT_EQ(failureBoxText("the game cannot start, since some of its files are damaged or "
                             "missing; installing it again should mend them:\n"
                             "  assets/fork.png is missing\n"
                             "  fonts/LeckerliOne-Regular.ttf is 100 bytes, not the 43212 bytes "
                             "that it was shipped with\n"
                             "  assets/fork@2x.png is 2 × 3 pixels…"),
              "The game cannot start, since some of its files are damaged or missing;\n"
              "installing it again should mend them:\n"
              "  assets/fork.png is missing\n"
              "  fonts/LeckerliOne-Regular.ttf is 100 bytes, not the 43212 bytes that it was\n"
              "    shipped with\n"
              "  assets/fork@2x.png is 2 x 3 pixels...");
}

TEST(FailureReportTest, ABoxNoTallerThanAScreenSaysHowMuchMoreThereIs) {
    std::string reason = "some files are missing:";
    for (int file = 1; file <= 40; ++file) {
        reason += fmt::format("\n  file{} is missing", file);
    }
    const std::string text = failureBoxText(reason);
    EXPECT_THAT(text, testing::StartsWith("Some files are missing:\n  file1 is missing\n"));
    // The first line and 14 files are kept, and the last line counts what is left out: 40 - 14 =
    // 26. That makes 16 lines in the box.
    EXPECT_THAT(text, testing::EndsWith("\n  file14 is missing\n  ... and 26 lines more"));
}

} // namespace
} // namespace flourfling
