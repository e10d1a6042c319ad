/*
 * Checks how a language file is split into keys and texts, how placeholders are filled, and that
 * the shipped files agree with one another. The first tests write a small French file and load it
 * through the fixture; the last reads the program's own resources.
 */
#include "game/game.hpp"
#include "harness/temp_folder.hpp"
#include "services/localization.hpp"
#include "support/files.hpp"
#include "support/matchers.hpp"

#include <set>
#include <sstream>

namespace flourfling {
namespace {

class LocalizationTest : public testing::Test {
protected:
    Localization french(std::string_view file) {
        writeFile(folder.path() / "lang/fr_FR.txt", file);
        return {resources, Locale::fr_FR};
    }

    // Declared before resources, which takes its path from it.
    TempFolder folder;
    Resources resources{folder.path()};
};

TEST_F(LocalizationTest, ALineSplitsAtItsLastUsableEqualsSignAndTheLaterLineWins) {
    // Outer blanks go and inner ones stay. The last sign of ends=in= has nothing after it, so the
    // one before it splits the line. The last three lines have no sign with text on both sides and
    // are skipped.
    const Localization texts = french("Egg = first\n \tEgg\t=  Œuf  frais \r\n"
                                      "a=b=c\nends=in=\nempty=\n=orphan\nno sign\n");
    EXPECT_EQ(texts.str("Egg"), "Œuf  frais");
    EXPECT_EQ(texts.str("a=b"), "c");
    EXPECT_EQ(texts.str("ends"), "in=");
    for (const std::string skipped : {"empty", "", "no sign"}) {
        EXPECT_THAT([&] { return texts.str(skipped); },
                    throwsErrorWith("Localization string not found!  Please add \"" + skipped +
                                    "\" to lang/fr_FR.txt"));
    }
}

TEST_F(LocalizationTest, OnlyOurOwnPlaceholdersAreReplaced) {
    const Localization texts = french("LEVEL %d = NIVEAU %d\nodd = 100% %n %s%\ngreedy = %s%s");
    EXPECT_EQ(texts.str("LEVEL %d"), "NIVEAU %d");
    EXPECT_EQ(texts.str("LEVEL %d", {"12", "spare"}), "NIVEAU 12");
    // The inserted %d is not filled in turn, and the other percent signs stay as they are.
    EXPECT_EQ(texts.str("odd", {"%d"}), "100% %n %d%");
    EXPECT_THAT([&] { return texts.str("greedy", {"one"}); },
                throwsErrorWith("\"greedy\" in lang/fr_FR.txt"));
}

TEST(LocaleFilesTest, EachHasAll88KeysWithTheirPlaceholders) {
    const Resources resources = Resources::ofThisProgram(programName);
    std::set<std::string> keys;
    std::istringstream english(resources.read("lang/en_US.txt"));
    for (std::string line; std::getline(english, line);) {
        if (const std::size_t equals = line.find('='); equals != std::string::npos) {
            // Cuts the blanks before the sign: in "LEVEL %d = x" the sign is at 9 and the last
            // other character at 7, which leaves 8 characters.
            keys.insert(line.substr(0, line.find_last_not_of(' ', equals - 1) + 1));
        }
    }
    ASSERT_EQ(keys.size(), 88U);

    for (const Locale locale : allLocales) {
        const Localization texts(resources, locale);
        for (const std::string& key : keys) {
            // str() gets no values here, so the placeholders are still in the text. A key that a
            // language lacks makes it throw.
            EXPECT_EQ(std::ranges::count(texts.str(key), '%'), std::ranges::count(key, '%'))
                << codeOf(locale) << ": " << key;
        }
    }
}

} // namespace
} // namespace flourfling
