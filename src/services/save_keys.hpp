#pragma once

// Every key of the save data: its name, its shape, its range and its default.

#include "platform/storage/preferences.hpp"
#include "services/locale.hpp"
#include "services/names.hpp"

#include <array>
#include <numeric>
#include <optional>
#include <string_view>
#include <tuple>

namespace flourfling {

/// A whole number for each campaign level.
class LevelTable {
public:
    [[nodiscard]] int& operator[](int levelNumber) { return entries_.at(indexOf(levelNumber)); }
    [[nodiscard]] int operator[](int levelNumber) const {
        return entries_.at(indexOf(levelNumber));
    }

    [[nodiscard]] int total() const { return std::reduce(entries_.begin(), entries_.end()); }

private:
    static std::size_t indexOf(int levelNumber) {
        return static_cast<std::size_t>(levelNumber - 1);
    }

    std::array<int, levelCount> entries_{};
};

/// What the score card shows of the last run.
struct DataForBake {
    int scorePercentForScreen = 0;
    int scoreBasicForScreen = 0;
    int itemsLeftOnQueue = 0;
    int scoreTotalForScreen = 0;
};

enum class Character { none, zhi, lyon };

/// Each kind of key decodes a stored value, giving nothing for one of the wrong shape or range,
/// and encodes a value to be stored. The value-initialised Value is the default, unless the kind
/// has a defaultValue().
struct CountKey {
    using Value = int;
    /// Far above anything that play can reach, and low enough for 36 of them to add up in an int.
    static constexpr int largest = 50'000'000;

    std::string_view name;
    int max = largest;
    int min = 0;

    [[nodiscard]] Value defaultValue() const { return min; }
    [[nodiscard]] std::optional<Value> decode(const Preferences::Value& stored) const;
    static Preferences::Value encode(Value value) { return static_cast<double>(value); }
};

struct PercentKey {
    using Value = double;
    std::string_view name;

    static std::optional<Value> decode(const Preferences::Value& stored);
    static Preferences::Value encode(Value value) { return value; }
};

struct CharacterKey {
    using Value = Character;
    std::string_view name;

    static std::optional<Value> decode(const Preferences::Value& stored);
    static Preferences::Value encode(Value value) { return static_cast<double>(value); }
};

struct LocaleKey {
    using Value = Locale;
    std::string_view name;

    static std::optional<Value> decode(const Preferences::Value& stored);
    static Preferences::Value encode(Value value) { return std::string(codeOf(value)); }
};

/// The scene name of a campaign level; empty by default.
struct LevelNameKey {
    using Value = std::string;
    std::string_view name;

    static std::optional<Value> decode(const Preferences::Value& stored);
    static Preferences::Value encode(const Value& value) { return value; }
};

/// A bad or missing entry reads as its default, and the good entries are kept.
struct LevelTableKey {
    using Value = LevelTable;
    std::string_view name;
    int max = CountKey::largest;
    /// Both the least that level 1 can hold and its default.
    int firstLevelMin = 0;

    [[nodiscard]] Value defaultValue() const;
    [[nodiscard]] std::optional<Value> decode(const Preferences::Value& stored) const;
    static Preferences::Value encode(const Value& value);
};

struct DataForBakeKey {
    using Value = DataForBake;
    std::string_view name;

    static std::optional<Value> decode(const Preferences::Value& stored);
    static Preferences::Value encode(const Value& value);
};

namespace key {

inline constexpr CountKey langFirstDone{.name = "langFirstDone", .max = 1};
inline constexpr LocaleKey lang{"lang"};
/// Campaign level entries since the last advert.
inline constexpr CountKey ah{.name = "ah", .max = 2};

/// 1 for an unlocked level. Level 1 is always unlocked, or nothing could ever unlock it.
inline constexpr LevelTableKey levelD{.name = "levelD", .max = 1, .firstLevelMin = 1};
/// Best scores.
inline constexpr LevelTableKey CAs{"CAs"};
inline constexpr LevelTableKey CAstars{.name = "CAstars", .max = 3};
inline constexpr CountKey scoreTotalCA{"scoreTotalCA"};
inline constexpr CountKey starsTotalCA{.name = "starsTotalCA", .max = CAstars.max * levelCount};

inline constexpr CharacterKey selectedChar{"selectedChar"};
inline constexpr CountKey selectedCAnumber{.name = "selectedCAnumber", .max = levelCount, .min = 1};
inline constexpr LevelNameKey selectedCAname{"selectedCAname"};

inline constexpr DataForBakeKey dataForBake{"dataForBake"};
inline constexpr CountKey endScore{"endScore"};
inline constexpr PercentKey endScorePercent{"endScorePercent"};

inline constexpr CountKey maxCakesEasy{"maxCakesEasy"};
inline constexpr CountKey maxCakesNormal{"maxCakesNormal"};
inline constexpr CountKey maxCakesHard{"maxCakesHard"};
inline constexpr CountKey itemsUsedTT{"itemsUsedTT"};

/// Every key above. What the save holds under any other name is not kept, so a key left out here
/// is lost at the next launch.
inline constexpr std::tuple all{
    langFirstDone,  lang,         ah,           levelD,          CAs,
    CAstars,        scoreTotalCA, starsTotalCA, selectedChar,    selectedCAnumber,
    selectedCAname, dataForBake,  endScore,     endScorePercent, maxCakesEasy,
    maxCakesNormal, maxCakesHard, itemsUsedTT};

} // namespace key
} // namespace flourfling
