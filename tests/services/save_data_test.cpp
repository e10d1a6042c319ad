/*
 * Loads save files with wrong entries and checks that each entry is judged by itself: a bad one
 * reads as its default, and its good neighbours stay. Values are read through SaveData, except
 * where a test looks into the store to see what was written.
 */
#include "harness/temp_folder.hpp"
#include "services/save_data.hpp"
#include "support/files.hpp"

#include <gmock/gmock.h>

namespace flourfling {
namespace {

class SaveDataTest : public testing::Test {
protected:
    SaveData load(std::string_view json) {
        writeFile(folder.path() / "save.json", json);
        // The SaveData works on the store kept in the fixture, and another load() replaces that
        // store, so use one result at a time.
        return SaveData(store.emplace(folder.path() / "save.json"));
    }

    TempFolder folder;
    std::optional<Preferences> store;
};

TEST_F(SaveDataTest, AValueOutsideItsShapeOrRangeReadsAsAbsent) {
    const SaveData save = load(R"({
        "langFirstDone": 7, "lang": "../../etc/passwd", "ah": 1.5, "selectedChar": 3,
        "selectedCAnumber": 0, "selectedCAname": "menu", "endScorePercent": 101,
        "maxCakesEasy": -1, "maxCakesNormal": 1e300, "maxCakesHard": true, "CAs": 5,
        "dataForBake": {"scoreBasicForScreen": 4}, "itemsUsedTT": 12})");

    EXPECT_EQ(save.get(key::lang), Locale::en_US);
    EXPECT_EQ(save.get(key::selectedChar), Character::none);
    EXPECT_EQ(save.get(key::selectedCAnumber), 1);
    EXPECT_EQ(save.get(key::selectedCAname), "");
    EXPECT_EQ(save.get(key::endScorePercent), 0);
    EXPECT_EQ(save.get(key::CAs).total(), 0);
    EXPECT_EQ(save.get(key::dataForBake).scoreBasicForScreen, 0);
    // These fail in different ways: 7, 1.5, -1, 1e300 and true are all no valid count for their
    // keys.
    for (const CountKey& count :
         {key::langFirstDone, key::ah, key::maxCakesEasy, key::maxCakesNormal, key::maxCakesHard}) {
        EXPECT_EQ(save.get(count), 0) << count.name;
    }
    EXPECT_EQ(save.get(key::itemsUsedTT), 12);
}

TEST_F(SaveDataTest, ALevelTableKeepsItsGoodEntriesAndDefaultsNeverReplaceAGoodValue) {
    SaveData save = load(R"({
        "levelD": {"level01": "yes", "level05": 1, "level06": 2},
        "CAstars": {"level01": 3, "level02": 4, "level03": null, "level36": 2}, "ah": "two"})");
    save.createDefaults(key::levelD, key::CAstars, key::ah);

    const LevelTable levelD = save.get(key::levelD);
    // Level 1 holds a text and level 6 a 2, which is out of range in this table, so both read as 0
    // like the absent level 2.
    EXPECT_THAT((std::array{levelD[1], levelD[2], levelD[5], levelD[6]}),
                testing::ElementsAre(1, 0, 1, 0));
    // 3 from level 1 and 2 from level 36; the 4 and the null add nothing.
    EXPECT_EQ(save.get(key::CAstars).total(), 5);
    // Read from the store itself: the unusable text was replaced by a real 0, not just hidden on
    // reading.
    EXPECT_THAT(store->get("ah"), testing::Pointee(Preferences::Value(0.0)));
}

} // namespace
} // namespace flourfling
