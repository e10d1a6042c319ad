#pragma once

#include "platform/core/resources.hpp"
#include "services/locale.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace flourfling {

/// Texts by their English wording.
using TextTable = std::map<std::string, std::string, std::less<>>;

/// The "key = text" lines of a locale file.
TextTable parseTexts(std::string_view file);

/// Throws an Error that names the file if it lacks a key of `english`, or has a text with more
/// placeholders than its key, which the code fills in from the English wording.
void checkTexts(std::string_view name, const TextTable& texts, const TextTable& english);

/// Texts by their English wording, from the "key = text" lines of lang/<locale>.txt.
class Localization {
public:
    Localization(const Resources& resources, Locale locale) : resources_(resources) {
        setLocale(locale);
    }

    /// The text as it stands. Throws an Error if the locale file lacks the key.
    [[nodiscard]] const std::string& str(std::string_view key) const;

    /// The text with each "%d" and "%s" replaced by the next argument. Spare arguments are
    /// ignored; too few are a fault of the locale file, and throw an Error.
    [[nodiscard]] std::string str(std::string_view key,
                                  const std::vector<std::string>& arguments) const;

private:
    void setLocale(Locale locale);
    [[nodiscard]] std::string fileName() const;

    const Resources& resources_;
    Locale locale_ = Locale::en_US;
    TextTable langTbl_;
};

} // namespace flourfling
