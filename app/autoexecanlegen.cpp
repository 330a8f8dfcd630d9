/*
 * Checks whether a folder holds game files but no autoexec.cfg, and creates that file empty if the
 * player agrees. Spielordnerohneautoexec scans the folder's entries once. Autoexecanlegen asks a
 * yes/no question in the catalog's language and appends nothing to create the file. It returns the
 * game path, or nothing when the player declines or the write fails.
 */
#include "app/autoexecanlegen.h"

#include <filesystem>

#include "app/pfad.h"
#include "app/spielpfadwahl.h"
#include "app/spieldateien.h"
#include "app/textdatei.h"
#include "app/zusatztexte.h"

namespace fs = std::filesystem;

namespace {

bool gleichOhneGross(std::string_view a, std::string_view b) {
    // Only ASCII letters are lowered, so every other byte must match exactly.
    const auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return klein(x) == klein(y); });
}

}  // namespace

bool Spielordnerohneautoexec(std::string_view ordner) {
    bool spieldateien = false;
    std::error_code ec;
    // A folder that cannot be opened, or a read error, ends the loop and leaves the result false.
    for (fs::directory_iterator it(nativerPfad(ordner), ec), ende; !ec && it != ende; it.increment(ec)) {
        const std::u8string u8 = it->path().filename().u8string();
        const std::string name(u8.begin(), u8.end());
        // The autoexec name must match exactly, while game files match in any case.
        if (name == kAutoexec) return false;
        // Takes the last four characters, or the whole name if it is shorter: "pak0.pk3" gives
        // ".pk3".
        const std::string_view endung = std::string_view(name).substr(name.size() < 4 ? 0 : name.size() - 4);
        // The loop does not stop at the first game file, so an autoexec entry found later still
        // returns false.
        if (gleichOhneGross(name, kWolfconfig) || gleichOhneGross(endung, ".pk3")) spieldateien = true;
    }
    return spieldateien;
}

std::optional<std::string> Autoexecanlegen(Meldungsgeber& melder, std::string_view ordner,
                                           std::string_view catalogdatei) {
    const Meldung frage{einsetzen(zusatztext(Zusatztext::AutoexecAnlegen, catalogdatei), {ordner}),
                        zusatztext(Zusatztext::AutoexecAnlegenTitel, catalogdatei), Symbol::Frage, Knoepfe::JaNein};
    // Any answer but Yes, closing the box included, leaves the disk untouched.
    if (melder.melde(frage) != IDYES) return std::nullopt;
    const std::string spielpfad = *Spielpfadwahl(ordner, kAutoexec);
    // Appending nothing creates the file and never touches one that is there.
    if (auto fehler = anhaengen(spielpfad + std::string(kAutoexec), "")) {
        melder.melde(schreibfehlerMeldung(*fehler, catalogdatei));
        return std::nullopt;
    }
    return spielpfad;
}
