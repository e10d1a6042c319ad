/*
 * Holds the level definitions against two independent accounts of them: the English recipe cards
 * and the floor plans in kitchens.txt. The card test rebuilds each text from the level's stock and
 * honey. The floor plan test reads line by line: a header opens a kitchen, and the indented lines
 * below it check objects there. Movers are collected meanwhile and played out together once the
 * next header or the end of the file is reached.
 */
#include "campaign/level_definition.hpp"
#include "frontend/recipe_card.hpp"
#include "support/files.hpp"
#include "support/game_test.hpp"

#include <sstream>

namespace flourfling {
namespace {

TEST(LevelsTest, EveryRecipeCardListsWhatItsLevelAsksFor) {
    const Resources resources = Resources::ofThisProgram(programName);
    const Localization english(resources, Locale::en_US);
    const std::vector<LevelDefinition> levels = levelDefinitions();
    ASSERT_EQ(levels.size(), levelCount);

    // Levels must be listed in order from 1 without gaps, since the card is looked up by number.
    for (int number = 1; const LevelDefinition& level : levels) {
        ASSERT_EQ(level.levelNumber, number++);
        std::string recipe = level.needsHoney ? "%sHoney     x 1" : "";
        for (const Stock& stock : level.stock) {
            recipe +=
                fmt::format("%s{}     x {}", traitsOf(stock.kind).displayKey, stock.recipeNeeds);
        }
        // Each entry begins with the separator "%s", so the first one is cut off. A level with
        // neither honey nor stock would make substr throw.
        EXPECT_EQ(english.str(itemReq(level.levelNumber)), recipe.substr(2));
        EXPECT_EQ(level.needsHoney, std::ranges::count(level.obstacles, "obstacle_honey1",
                                                       &ObstacleEntry::objectName) == 1)
            << level.levelNumber;
    }
}

/// Checks the blocks of kitchens.txt on a screen whose letterbox offset is 40.
class KitchensTest : public GameTest {
protected:
    struct Trip {
        std::string name;
        Vec2 end;
        int legMs = 0;
    };

    // The y is a plain number or "LO" with an offset: "LO-125" gives 40 - 125 = -85.
    static Vec2 readPoint(std::istream& words) {
        float x = 0;
        std::string y;
        words >> x >> y;
        return {x, y.starts_with("LO") ? 40 + std::stof(y.substr(2)) : std::stof(y)};
    }

    void open(const std::string& name, std::istream& words) {
        // The collected trips belong to the kitchen still on screen, so they are played before the
        // scene changes.
        checkTrips();
        platform().scenes().goTo(name);
        platform().settle();
        std::string label;
        float bowl = 0;
        float camera = 0;
        float ceiling = 0;
        words >> label >> bowl >> label >> camera >> label >> ceiling;
        EXPECT_EQ(object("bowlBot").position(), (Vec2{bowl, 40 - 125}));
        EXPECT_EQ(object("camera").position().x, camera);
        EXPECT_EQ(object("topLimit").position().y, ceiling);
    }

    void check(const std::string& name, std::istream& words) {
        const Body& body = object(name).body();
        EXPECT_EQ(object(name).position(), readPoint(words));
        std::string word;
        words >> word;
        EXPECT_EQ(body.exists(), word != "none");
        // After "none" no friction is read, which leaves the next word for the trip. A line that
        // ends here has no trip.
        if (float friction = 0; word != "none" && words >> friction) {
            EXPECT_FLOAT_EQ(body.material().bounce, std::stof(word));
            EXPECT_FLOAT_EQ(body.material().friction, friction);
        }
        if (words >> word) {
            Trip& trip = trips_.emplace_back(Trip{name, readPoint(words)});
            words >> word >> trip.legMs;
        }
    }

    /// Starts play, and sees each mover reach its far end at its time.
    void checkTrips() {
        platform().scenes().hideOverlay();
        platform().settle();
        const GameTime start = platform().stage().clock.now() + stepTime;
        // The clock only runs forward, so the earliest arrival is checked first. Legs of 1500 and
        // 2000 ms mean a second wait of 500 ms.
        std::ranges::sort(trips_, {}, &Trip::legMs);
        for (const Trip& trip : std::exchange(trips_, {})) {
            game->wait(start + trip.legMs * 1ms - platform().stage().clock.now());
            EXPECT_EQ(object(trip.name).position(), trip.end)
                << platform().scenes().sceneName() << ' ' << trip.name;
        }
    }

private:
    std::vector<Trip> trips_;
};

TEST_F(KitchensTest, EveryObstacleStandsAndMovesWhereTheFloorPlansSay) {
    // A 16:9 picture 1280 wide is 720 high, so 800 leaves 80, or 40 above and below.
    relaunch({1280, 800});
    std::ifstream plans(sourceFile("tests/campaign/kitchens.txt"));
    int kitchens = 0;
    for (std::string line; std::getline(plans, line);) {
        SCOPED_TRACE(platform().scenes().sceneName() + " / " + line);
        std::istringstream words(line);
        if (std::string name; !line.starts_with('#') && words >> name) {
            const bool isHeader = !line.starts_with(' ');
            isHeader ? open(name, words) : check(name, words);
            kitchens += isHeader ? 1 : 0;
        }
    }
    // No header follows the last kitchen to play its trips.
    checkTrips();
    // Also fails if the plans could not be opened, as no line is then read.
    EXPECT_EQ(kitchens, levelCount + 3);
}

} // namespace
} // namespace flourfling
