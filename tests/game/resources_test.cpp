/*
 * Compares the resources the source code names with the files in the repository, in both
 * directions. namedResources searches the sources for quoted paths; the tests then load each one,
 * look for files nobody names, and compare the picture sizes of the single and double sets. A path
 * must therefore stand in the code as one literal, or as a numbered pattern listed here.
 */
#include "game/shipped_files.hpp"
#include "platform/graphics/pictures.hpp"
#include "support/files.hpp"
#include "support/game_test.hpp"

#include <set>

namespace flourfling {
namespace {

namespace fs = std::filesystem;

/// Every text in the game's code that names a resource, with the numbered families spelt out.
std::set<std::string> namedResources() {
    // The particle settings name resources as well, so they are searched along with the code.
    std::string code = readFile(sourceFile("particle_texture.json")).value();
    for (const auto& entry : fs::recursive_directory_iterator(sourceFile("src"))) {
        code += entry.is_regular_file() ? readFile(entry).value() : "";
    }
    std::set<std::string> names;
    for (const char* start : {"\"assets/", "\"audio/", "\"fonts/"}) {
        for (auto at = code.find(start); at != std::string::npos; at = code.find(start, at + 1)) {
            // `at` is the opening quote, so the name runs from the next character up to the
            // closing quote.
            names.insert(code.substr(at + 1, code.find('"', at + 1) - at - 1));
        }
    }
    const auto spellOut = [&](const std::string& family, int first, int last) {
        // The pattern itself is no file and is replaced by its members: "tutorial{:02}.jpg" with 3
        // becomes "tutorial03.jpg". If the code no longer has the pattern, erase returns 0 and the
        // test fails.
        EXPECT_EQ(names.erase(family), 1U) << family;
        for (int number = first; number <= last; ++number) {
            names.insert(fmt::format(fmt::runtime(family), number));
        }
    };
    spellOut("assets/stars{}.png", 0, 3);
    spellOut("assets/tutorials/tutorial{:02}.jpg", 1, 18);
    // No tutorial page uses screenshot 5.
    names.erase("assets/tutorials/tutorial05.jpg");
    return names;
}

using ResourcesTest = GameTest;

TEST_F(ResourcesTest, AllThatTheCodeNamesIsShippedAndNothingElse) {
    std::set<std::string> shipped;
    std::uintmax_t bytes = 0;
    for (const char* folder : {"assets", "audio"}) {
        for (const auto& entry : fs::recursive_directory_iterator(sourceFile(folder))) {
            if (entry.is_regular_file()) {
                // Made relative to the source folder, so that it reads "assets/..." as the names
                // in the code do.
                shipped.insert(entry.path().lexically_relative(SOURCE_DIR));
                bytes += entry.file_size();
            }
        }
    }
    // Two sets of pictures, of which the double one is two thirds.
    EXPECT_LT(bytes, 40'000'000U);

    // Whatever is named gets crossed off, so what remains in `shipped` at the end is a file
    // without a use.
    for (const std::string& name : namedResources()) {
        shipped.erase(name);
        // Or the check at launch would miss it.
        EXPECT_TRUE(isShipped(name)) << name;
        if (name.starts_with("assets/")) {
            shipped.erase(doubleOf(name));
            EXPECT_NO_THROW(platform().stage().pictures.load(name)) << name;
        } else {
            // Sounds and fonts are only located, not decoded.
            EXPECT_NO_THROW(static_cast<void>(platform().resources().locate(name))) << name;
        }
    }
    EXPECT_THAT(shipped, testing::IsEmpty());
}

TEST_F(ResourcesTest, EveryPictureHasADoubleOfExactlyTwiceItsPixels) {
    for (const std::string& name : namedResources()) {
        if (name.starts_with("assets/")) {
            const PixelSize single = readPixels(platform().resources(), name).size;
            const PixelSize twice = readPixels(platform().resources(), doubleOf(name)).size;
            EXPECT_EQ(twice.width, 2 * single.width) << name;
            EXPECT_EQ(twice.height, 2 * single.height) << name;
        }
    }
}

TEST_F(ResourcesTest, ThePicturesThatPlayDependsOnHaveTheirSizes) {
    const auto sizeOf = [&](std::string_view name) {
        return toVec2(platform().stage().pictures.load(name)->size);
    };
    EXPECT_EQ(sizeOf("assets/fork.png"), (Vec2{120, 300}));
    EXPECT_EQ(sizeOf("assets/longshelf.png"), (Vec2{570, 100}));
    // Put in halves: half the width of each picture, at these scales, must add up to less than
    // 190.
    EXPECT_LT(sizeOf("assets/recipe.png").x * 0.25F +
                  sizeOf("assets/buttons/retryShoot_button.png").x * 1.6F,
              2 * 190);

    // From the double set, in the same points.
    relaunch({2560, 1440});
    EXPECT_EQ(sizeOf("assets/fork.png"), (Vec2{120, 300}));
    EXPECT_EQ(sizeOf("assets/longshelf.png"), (Vec2{570, 100}));
}

} // namespace
} // namespace flourfling
