/*
 * Lists the languages the menu offers, each with the locale to save and an alert already written
 * in that language, so no lookup is needed.
 */
#pragma once

#include "services/locale.hpp"

#include <array>
#include <string_view>

namespace flourfling {

struct Language {
    Locale locale;
    std::string_view flag;
    /// Of the alert with which the menu confirms the choice.
    std::string_view title;
    std::string_view message;
};

// The length follows allLocales: a surplus row fails to compile, but a missing one leaves a blank
// entry.
inline constexpr std::array<Language, allLocales.size()> languages{{
    {Locale::en_US, "assets/flag_en.png", "Changed Language",
     "Game language has been changed to English"},
    {Locale::es_ES, "assets/flag_es.png", "Cambio de lenguaje",
     "El lenguaje del juego se ha cambiado a Español"},
    {Locale::fr_FR, "assets/flag_fr.png", "Changement de langue",
     "Langue du jeu a ete change au francais"},
}};

} // namespace flourfling
