/*
 * Offers an empty autoexec.cfg for a game folder that lacks one. Spielordnerohneautoexec tells
 * such a folder, Autoexecfrage asks and gives the game directory, and Autoexecerstellen makes the
 * file. Autoexecanlegen runs the last two in that order, stopping at a No or a failed write.
 */
#include "spiel/autoexecanlegen.h"

#include <filesystem>

#include "grund/buchstaben.h"
#include "grund/pfad.h"
#include "spiel/spielpfadwahl.h"
#include "spiel/spieldateien.h"
#include "grund/textdatei.h"
#include "programm/zusatztexte.h"

namespace fs = std::filesystem;

bool Spielordnerohneautoexec(std::string_view ordner) {
    bool spieldateien = false;
    std::error_code ec;
    // An unreadable folder or a failed step ends the scan quietly; the files seen up to then
    // decide.
    for (fs::directory_iterator it(nativerPfad(ordner), ec), ende; !ec && it != ende; it.increment(ec)) {
        const std::u8string u8 = it->path().filename().u8string();
        const std::string name(u8.begin(), u8.end());
        if (name == kAutoexec) return false;
        // The last four bytes, or the whole name when shorter: "x.pk3" gives ".pk3", while "pk3"
        // stays whole and fails.
        const std::string_view endung = std::string_view(name).substr(name.size() < 4 ? 0 : name.size() - 4);
        if (gleichOhneGross(name, kWolfconfig) || gleichOhneGross(endung, ".pk3")) spieldateien = true;
    }
    return spieldateien;
}

std::optional<std::string> Autoexecfrage(Meldungsgeber& melder, std::string_view ordner,
                                         std::string_view catalogdatei) {
    const Meldung frage{einsetzen(zusatztext(Zusatztext::AutoexecAnlegen, catalogdatei), {ordner}),
                        zusatztext(Zusatztext::AutoexecAnlegenTitel, catalogdatei), Symbol::Frage, Knoepfe::JaNein};
    // Any answer but Yes counts as declining.
    if (melder.melde(frage) != IDYES) return std::nullopt;
    return Spielpfadwahl(ordner, kAutoexec);
}

bool Autoexecerstellen(Meldungsgeber& melder, std::string_view spielpfad, std::string_view catalogdatei) {
    // Appending nothing creates the file and never touches one that is there.
    if (auto fehler = anhaengen(std::string(spielpfad) + std::string(kAutoexec), "")) {
        melder.melde(schreibfehlerMeldung(*fehler, catalogdatei));
        return false;
    }
    return true;
}

std::optional<std::string> Autoexecanlegen(Meldungsgeber& melder, std::string_view ordner,
                                           std::string_view catalogdatei) {
    std::optional<std::string> spielpfad = Autoexecfrage(melder, ordner, catalogdatei);
    // The directory is returned only once the file exists.
    if (!spielpfad || !Autoexecerstellen(melder, *spielpfad, catalogdatei)) return std::nullopt;
    return spielpfad;
}
