/*
 * Turns a choice in the directory window into a game path, and finds control characters that would
 * keep a folder path from being stored.
 */
#include "spiel/spielpfadwahl.h"

#include "grund/pfad.h"
#include "spiel/spielordner.h"

std::optional<std::string> Spielpfadwahl(std::string_view verzeichnis, std::optional<std::string_view> auswahl) {
    // No selection compares unequal too, and the match is exact: "Autoexec.cfg" gives none.
    if (auswahl != kAutoexec) return std::nullopt;
    std::string spielpfad(verzeichnis);
    spielpfad += kTrenner;
    return spielpfad;
}

std::optional<char32_t> steuerzeichenImPfad(std::string_view verzeichnis) {
    for (const char c : verzeichnis) {
        const auto zeichen = static_cast<unsigned char>(c);
        // Only bytes below 0x20 and DEL count; UTF-8 bytes above 127 pass.
        if (zeichen < 0x20 || zeichen == 0x7F) return zeichen;
    }
    return std::nullopt;
}
