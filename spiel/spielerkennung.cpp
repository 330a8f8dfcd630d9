/*
 * Decides which game a folder belongs to by three tests in order: whether it is one of the port's
 * home folders or sits beside a port program, then the language number the game's own start files
 * set, then the desktop keyboard layout. The language test runs the whole start through
 * Spielbelegunglesen and reads only the resulting cl_language variable.
 */
#include "spiel/spielerkennung.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <string>

#include "programm/tastaturvorgabe.h"
#include "grund/buchstaben.h"
#include "grund/pfad.h"
#include "spiel/spielbelegung.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPortprogramm = "iowolfmp.";

bool derselbeOrdner(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // With an error code, a path that does not exist or cannot be compared yields false instead of
    // throwing.
    return fs::equivalent(a, b, ec);
}

bool portordner(const fs::path& ordner, const Suchorte& orte) {
    if (orte.heim.empty()) return false;
    const fs::path daten = orte.xdgDaten.empty() ? orte.heim / ".local" / "share" : orte.xdgDaten;
    return derselbeOrdner(ordner, orte.heim / ".wolf" / "main") || derselbeOrdner(ordner, daten / "iortcw" / "main");
}

// iowolfmp.x86_64, iowolfmp.exe and the like beside the game folder.
bool portprogramm(const fs::path& ordner) {
    std::error_code ec;
    for (fs::directory_iterator it(ordner.parent_path(), fs::directory_options::skip_permission_denied, ec), ende;
         !ec && it != ende; it.increment(ec)) {
        const std::u8string name = it->path().filename().u8string();
        const std::string_view text(reinterpret_cast<const char*>(name.data()), name.size());
        // The name must be longer than the prefix, so a bare "iowolfmp." does not count; letter
        // case is ignored.
        if (text.size() > kPortprogramm.size() && gleichOhneGross(text.substr(0, kPortprogramm.size()), kPortprogramm))
            return true;
    }
    return false;
}

// The table that the game's language setting names once the game has started,
// read as the engine reads a number (atoi); none without the setting or for a
// number that names no table.
std::optional<Spielart> sprachtabelle(std::string_view spielpfad) {
    const auto wert = Spielbelegunglesen(spielpfad, Spielart::OriginalEnglisch, Leseweise{.verlauf = false})
                          .variable("cl_language");
    if (!wert) return std::nullopt;
    std::string_view zahl = *wert;
    while (!zahl.empty() && (zahl.front() == ' ' || (zahl.front() >= '\t' && zahl.front() <= '\r'))) zahl.remove_prefix(1);
    if (!zahl.empty() && zahl.front() == '+') zahl.remove_prefix(1);
    int sprache = 0;
    // Digits stop at the first other byte, so "2x" gives 2; with no digits the value stays 0, as
    // atoi would return.
    std::from_chars(zahl.data(), zahl.data() + zahl.size(), sprache);
    return spielartAusSprache(sprache);
}

}  // namespace

Spielart Spielartermitteln(std::string_view spielpfad, const Suchorte& orte, std::string_view desktoplayout) {
    fs::path ordner = nativerPfad(spielpfad);
    // A path ending in its separator, such as .../main/, has no filename; dropping it makes
    // parent_path below the folder that holds main.
    if (!ordner.has_filename()) ordner = ordner.parent_path();
    if (portordner(ordner, orte) || portprogramm(ordner)) return Spielart::Port;
    if (const auto art = sprachtabelle(spielpfad)) return *art;
    return spielartAus(Tastaturvorgabe(desktoplayout));
}
