#pragma once

#include <array>
#include <string_view>

namespace flourfling {

enum class Locale { en_US, es_ES, fr_FR };

inline constexpr std::array allLocales{Locale::en_US, Locale::es_ES, Locale::fr_FR};

/// As in the save data and the locale file's name.
constexpr std::string_view codeOf(Locale locale) {
    constexpr std::array<std::string_view, allLocales.size()> codes{"en_US", "es_ES", "fr_FR"};
    return codes.at(static_cast<std::size_t>(locale));
}

} // namespace flourfling
