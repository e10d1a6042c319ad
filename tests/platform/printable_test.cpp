/*
 * Checks that control characters and bytes that are not valid UTF-8 become visible escapes, that
 * other text stays as it is, and that a long value is cut with an ellipsis.
 */
#include "platform/core/printable.hpp"

#include <gtest/gtest.h>

namespace flourfling {
namespace {

TEST(PrintableTest, ControlsAndStrayBytesAreEscapedAndTextIsKept) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Android", "Android"},
        {"Español ✓ 🍰", "Español ✓ 🍰"},
        {"\x1b[2J\x1b]0;owned\x07", R"(\x1b[2J\x1b]0;owned\x07)"},
        {"a\nb\r\tc\x7f", R"(a\nb\r\tc\x7f)"},
        // U+009B is a terminal's one-character CSI.
        {"\xc2\x9b[31m", "\\u009b[31m"},
        {"\x9b[31m", "\\x9b[31m"},
        {"\xc3", "\\xc3"},
        {"\xc0\xaf", "\\xc0\\xaf"},
        {"\xed\xa0\x80", R"(\xed\xa0\x80)"},
        {std::string("a\0b", 3), "a\\x00b"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(printable(text), expected) << expected;
    }
}

TEST(PrintableTest, ALongValueIsCutAtACharacterNotAByte) {
    EXPECT_EQ(printable(std::string(500'000, 'x')), std::string(longestEcho, 'x') + "…");
    // The limit counts characters of the input, not bytes or the longer escapes: three ñ are six
    // bytes, yet they fit a limit of 3.
    EXPECT_EQ(printable("ñññ", 2), "ññ…");
    EXPECT_EQ(printable("ñññ", 3), "ñññ");
    EXPECT_EQ(printable("\x1b\x1b\x1b", 2), "\\x1b\\x1b…");
    EXPECT_EQ(printable(""), "");
}

} // namespace
} // namespace flourfling
