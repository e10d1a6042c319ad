/*
 * Turns a locale file into a table from English wording to text, and looks texts up in it. Setting
 * the locale replaces the whole table, and lookups then read that table alone. The lookup with
 * arguments fetches its text through the plain one, so a missing key throws there too. checkTexts
 * compares a parsed table with the English one and needs no Localization.
 */
#include "services/localization.hpp"

#include "platform/core/error.hpp"

#include <sstream>

namespace flourfling {
namespace {

std::string trim(const std::string& text) {
    constexpr std::string_view whitespace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(whitespace);
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(whitespace) + 1 - first);
}

/// Of the kinds that str() fills in.
std::ptrdiff_t placeholderCount(std::string_view text) {
    std::ptrdiff_t count = 0;
    // The bound keeps text[at + 1] inside the view: in "100%" the sign is last, so the loop ends
    // with a count of 0.
    for (std::size_t at = text.find('%'); at != std::string_view::npos && at + 1 < text.size();
         at = text.find('%', at + 1)) {
        count += text[at + 1] == 'd' || text[at + 1] == 's' ? 1 : 0;
    }
    return count;
}

} // namespace

TextTable parseTexts(std::string_view file) {
    TextTable texts;
    std::istringstream lines{std::string(file)};
    for (std::string line; std::getline(lines, line);) {
        // The last equals sign that has something on both sides of it.
        const std::size_t equals = line.size() < 3 ? 0 : line.rfind('=', line.size() - 2);
        // With "a = b = c" the key is "a = b" and the text is "c". A line under 3 characters gives
        // 0, which also keeps size() - 2 from wrapping round.
        if (equals != 0 && equals != std::string::npos) {
            texts[trim(line.substr(0, equals))] = trim(line.substr(equals + 1));
        }
    }
    return texts;
}

void checkTexts(std::string_view name, const TextTable& texts, const TextTable& english) {
    std::vector<std::string_view> missing;
    for (const auto& [key, text] : english) {
        const auto found = texts.find(key);
        if (found == texts.end()) {
            // Collected rather than thrown at once, so that the error can give the number of
            // missing keys.
            missing.push_back(key);
        } else if (placeholderCount(found->second) > placeholderCount(key)) {
            throw Error("{}: the text for \"{}\" has more placeholders than its key", name, key);
        }
    }
    if (!missing.empty()) {
        throw Error("{} lacks {} of the {} texts, among them \"{}\"", name, missing.size(),
                    english.size(), missing.front());
    }
}

void Localization::setLocale(Locale locale) {
    locale_ = locale;
    // fileName() reads locale_, so that has to be set first.
    langTbl_ = parseTexts(resources_.read(fileName()));
}

const std::string& Localization::str(std::string_view key) const {
    const auto found = langTbl_.find(key);
    if (found == langTbl_.end()) {
        throw Error("Localization string not found!  Please add \"{}\" to {}", key, fileName());
    }
    return found->second;
}

std::string Localization::str(std::string_view key,
                              const std::vector<std::string>& arguments) const {
    std::string text;
    auto argument = arguments.begin();
    for (std::string_view rest = str(key); !rest.empty();) {
        if (!rest.starts_with("%d") && !rest.starts_with("%s")) {
            text += rest.front();
            rest.remove_prefix(1);
        } else if (argument != arguments.end()) {
            // Arguments go straight to the output and are not scanned again, so a "%d" inside one
            // stays as it is.
            text += *argument++;
            rest.remove_prefix(2);
        } else {
            throw Error("The text for \"{}\" in {} has too many placeholders; it may have {}", key,
                        fileName(), arguments.size());
        }
    }
    return text;
}

std::string Localization::fileName() const {
    return fmt::format("lang/{}.txt", codeOf(locale_));
}

} // namespace flourfling
