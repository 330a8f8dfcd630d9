#include "spiel/spielerkennung.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <string>

#include "app/tastaturvorgabe.h"
#include "grund/buchstaben.h"
#include "grund/pfad.h"
#include "grund/textdatei.h"
#include "spiel/spieldateien.h"

namespace fs = std::filesystem;

namespace {

// The game's config lines are short; a longer one is no setting of it.
constexpr std::size_t kLaengsteZeile = 4096;
constexpr std::string_view kPortprogramm = "iowolfmp.";

bool derselbeOrdner(const fs::path& a, const fs::path& b) {
    std::error_code ec;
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
        if (text.size() > kPortprogramm.size() && gleichOhneGross(text.substr(0, kPortprogramm.size()), kPortprogramm))
            return true;
    }
    return false;
}

std::string_view naechstesWort(std::string_view& zeile) {
    const std::size_t anfang = std::min(zeile.find_first_not_of(" \t"), zeile.size());
    zeile.remove_prefix(anfang);
    const std::size_t ende = std::min(zeile.find_first_of(" \t"), zeile.size());
    const std::string_view wort = zeile.substr(0, ende);
    zeile.remove_prefix(ende);
    return wort;
}

// "seta cl_language "2"": the table of that language; none for any other line.
std::optional<Spielart> sprachzeile(std::string_view zeile) {
    const std::string_view befehl = naechstesWort(zeile);
    if (!gleichOhneGross(befehl, "seta") && !gleichOhneGross(befehl, "set")) return std::nullopt;
    if (!gleichOhneGross(naechstesWort(zeile), "cl_language")) return std::nullopt;
    std::string_view wert = naechstesWort(zeile);
    if (wert.size() >= 2 && wert.front() == '"' && wert.back() == '"') wert = wert.substr(1, wert.size() - 2);
    int sprache = -1;
    const auto [ende, fehler] = std::from_chars(wert.data(), wert.data() + wert.size(), sprache);
    if (fehler != std::errc() || ende != wert.data() + wert.size()) return std::nullopt;
    return spielartAusSprache(sprache);
}

// The game runs its config line by line, so the last setting holds.
std::optional<Spielart> sprachtabelle(std::string_view spielpfad) {
    Lesedatei datei(std::string(spielpfad) + std::string(kWolfconfig));
    if (!datei.offen()) return std::nullopt;
    std::optional<Spielart> art;
    std::string zeile;
    bool zuLang = false;
    const auto zeilenende = [&] {
        if (!zuLang)
            if (const auto gefunden = sprachzeile(zeile)) art = gefunden;
        zeile.clear();
        zuLang = false;
    };
    for (std::string_view stueck = datei.puffer(); !stueck.empty(); stueck = datei.puffer()) {
        for (const char c : stueck) {
            if (c == '\n' || c == '\r')
                zeilenende();
            else if (zeile.size() < kLaengsteZeile)
                zeile += c;
            else
                zuLang = true;
        }
        datei.verbrauche(stueck.size());
    }
    zeilenende();
    return art;
}

}  // namespace

Spielart Spielartermitteln(std::string_view spielpfad, const Suchorte& orte, std::string_view desktoplayout) {
    fs::path ordner = nativerPfad(spielpfad);
    if (!ordner.has_filename()) ordner = ordner.parent_path();
    if (portordner(ordner, orte) || portprogramm(ordner)) return Spielart::Port;
    if (const auto art = sprachtabelle(spielpfad)) return *art;
    return spielartAus(Tastaturvorgabe(desktoplayout));
}
