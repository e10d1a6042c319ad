/*
 * Turns stored values into typed ones and back. Decoding checks the stored type and then the
 * range, and gives nothing if either fails; a table of levels instead falls back entry by entry.
 * Counts, characters, level entries and the score card's fields all go through CountKey::decode,
 * so they agree on what a whole number in range is. Encoding checks no range, so a value set out
 * of range is stored and is refused only when it is read.
 */
#include "services/save_keys.hpp"

#include "platform/core/log.hpp"

#include <cmath>
#include <utility>

namespace flourfling {
namespace {

// Decoding and encoding both walk this table, so a field added to DataForBake is saved only once
// it is listed here.
constexpr std::array<std::pair<std::string_view, int DataForBake::*>, 4> bakeFields{{
    {"scorePercentForScreen", &DataForBake::scorePercentForScreen},
    {"scoreBasicForScreen", &DataForBake::scoreBasicForScreen},
    {"itemsLeftOnQueue", &DataForBake::itemsLeftOnQueue},
    {"scoreTotalForScreen", &DataForBake::scoreTotalForScreen},
}};

// Level 7 is "level07" here, unlike in its scene name.
std::string entryName(int levelNumber) {
    return fmt::format("level{:02}", levelNumber);
}

std::optional<int> countIn(const Preferences::Table& table, std::string_view entry,
                           CountKey range) {
    const auto found = table.find(entry);
    return found != table.end() ? range.decode(found->second) : std::nullopt;
}

bool isText(const Preferences::Value& stored, std::string_view text) {
    const auto* held = std::get_if<std::string>(&stored);
    return held != nullptr && *held == text;
}

} // namespace

std::optional<int> CountKey::decode(const Preferences::Value& stored) const {
    const auto* number = std::get_if<double>(&stored);
    // The checks come before the cast, since converting a double that does not fit in an int is
    // undefined. 2.5 fails because trunc gives 2, and NaN because it is unequal to itself.
    if (number == nullptr || *number != std::trunc(*number) || *number < min || *number > max) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

std::optional<double> PercentKey::decode(const Preferences::Value& stored) {
    const auto* number = std::get_if<double>(&stored);
    if (number == nullptr || *number < 0 || *number > 100) {
        return std::nullopt;
    }
    return *number;
}

std::optional<Character> CharacterKey::decode(const Preferences::Value& stored) {
    // lyon is 2, so 0 to 2 are accepted. An enumerator added after it would be refused until this
    // limit moves.
    const auto number = CountKey{.max = static_cast<int>(Character::lyon)}.decode(stored);
    return number ? std::optional(static_cast<Character>(*number)) : std::nullopt;
}

std::optional<Locale> LocaleKey::decode(const Preferences::Value& stored) {
    for (const Locale locale : allLocales) {
        if (isText(stored, codeOf(locale))) {
            return locale;
        }
    }
    return std::nullopt;
}

std::optional<std::string> LevelNameKey::decode(const Preferences::Value& stored) {
    for (int level = 1; level <= levelCount; ++level) {
        if (isText(stored, scene::campaignLevel(level))) {
            return scene::campaignLevel(level);
        }
    }
    return std::nullopt;
}

LevelTable LevelTableKey::defaultValue() const {
    LevelTable table;
    table[1] = firstLevelMin;
    return table;
}

std::optional<LevelTable> LevelTableKey::decode(const Preferences::Value& stored) const {
    const auto* entries = std::get_if<Preferences::Table>(&stored);
    if (entries == nullptr) {
        return std::nullopt;
    }
    LevelTable table = defaultValue();
    for (int level = 1; level <= levelCount; ++level) {
        // For levelD both limits of level 1 are 1, so a saved 0 there is refused and the default 1
        // stays.
        const CountKey range{.max = max, .min = level == 1 ? firstLevelMin : 0};
        if (const auto value = countIn(*entries, entryName(level), range)) {
            table[level] = *value;
        } else if (entries->contains(entryName(level))) {
            logLine(R"(Ignoring "{}" in the saved "{}": out of range)", entryName(level), name);
        }
    }
    return table;
}

Preferences::Value LevelTableKey::encode(const LevelTable& value) {
    Preferences::Table entries;
    for (int level = 1; level <= levelCount; ++level) {
        entries.emplace(entryName(level), value[level]);
    }
    return entries;
}

std::optional<DataForBake> DataForBakeKey::decode(const Preferences::Value& stored) {
    const auto* entries = std::get_if<Preferences::Table>(&stored);
    DataForBake record;
    for (const auto& [entry, field] : bakeFields) {
        // One missing or bad field rejects the whole record, so saved figures are not mixed with
        // defaults.
        const auto value = entries != nullptr ? countIn(*entries, entry, CountKey{}) : std::nullopt;
        if (!value) {
            return std::nullopt;
        }
        record.*field = *value;
    }
    return record;
}

Preferences::Value DataForBakeKey::encode(const DataForBake& value) {
    Preferences::Table entries;
    for (const auto& [entry, field] : bakeFields) {
        entries.emplace(entry, value.*field);
    }
    return entries;
}

} // namespace flourfling
