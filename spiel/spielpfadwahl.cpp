#include "spiel/spielpfadwahl.h"

#include "grund/pfad.h"
#include "spiel/spielordner.h"

std::optional<std::string> Spielpfadwahl(std::string_view verzeichnis, std::optional<std::string_view> auswahl) {
    if (auswahl != kAutoexec) return std::nullopt;
    std::string spielpfad(verzeichnis);
    spielpfad += kTrenner;
    return spielpfad;
}
