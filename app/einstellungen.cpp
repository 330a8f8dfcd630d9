#include "app/einstellungen.h"

#include <charconv>
#include <system_error>

#include "grund/pfad.h"

std::optional<std::int16_t> ganzzahl(std::string_view feld) {
    const auto anfang = feld.find_first_not_of(' ');
    if (anfang == std::string_view::npos) return std::nullopt;
    feld.remove_prefix(anfang);
    feld.remove_suffix(feld.size() - (feld.find_last_not_of(' ') + 1));
    if (feld.empty() || feld.front() == '+') return std::nullopt;
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(feld.data(), feld.data() + feld.size(), wert);
    if (fehler != std::errc() || ende != feld.data() + feld.size()) return std::nullopt;
    if (wert < -32768 || wert > 32767) return std::nullopt;
    return static_cast<std::int16_t>(wert);
}

namespace {

// Line 1 is read as a whole line, so that a comma in the path does not split
// it; blanks before it and enclosing quotes are dropped as a field would drop them.
std::string spielpfadAusZeile(std::string zeile) {
    const auto anfang = zeile.find_first_not_of(' ');
    zeile.erase(0, anfang == std::string::npos ? zeile.size() : anfang);
    if (!zeile.empty() && zeile.front() == '"') {
        const auto ende = zeile.find('"', 1);
        return zeile.substr(1, ende == std::string::npos ? std::string::npos : ende - 1);
    }
    return zeile;
}

// The player's configuration folder may not be there yet. It is made for this
// user alone, as the XDG rules ask; a portable folder is there already.
std::optional<Dateifehler> ordnerAnlegen(const std::filesystem::path& ordner) {
    std::error_code ec;
    if (std::filesystem::create_directories(ordner, ec))
        std::filesystem::permissions(ordner, std::filesystem::perms::owner_all, ec);
    if (ec) return Dateifehler{Dateipfad(ordner).name(), ec.message()};
    return std::nullopt;
}

}  // namespace

bool Einstellungenlesen(const std::filesystem::path& einstellungsordner, Programmzustand& zustand) {
    Lesedatei datei(programmdatei(einstellungsordner, kEinstellungsdatei));
    if (!datei.offen()) return false;

    auto zeile1 = datei.Zeilelesen(kLaengsteEinstellung);
    if (!zeile1) return false;
    zustand.Spielpfad = spielpfadAusZeile(std::move(*zeile1));

    auto feld2 = datei.Feldlesen(kLaengsteEinstellung);
    if (!feld2) return false;
    auto tastatur = ganzzahl(*feld2);
    if (!tastatur) return false;
    zustand.Tastatur = *tastatur;

    auto zeile3 = datei.Zeilelesen(kLaengsteEinstellung);
    if (!zeile3) return false;
    zustand.Catalogdatei = std::move(*zeile3);
    return true;
}

std::optional<Dateifehler> Einstellungenschreiben(const std::filesystem::path& einstellungsordner,
                                                  std::string_view zeile1, std::string_view zeile2,
                                                  std::string_view zeile3) {
    if (auto fehler = ordnerAnlegen(einstellungsordner)) return fehler;
    Schreibdatei datei(programmdatei(einstellungsordner, kEinstellungsdatei), Schreibdatei::Modus::Schreiben);
    datei.Zeileschreiben(zeile1);
    datei.Zeileschreiben(zeile2);
    datei.Zeileschreiben(zeile3);
    return datei.schliessen();
}

std::string zahlDruckform(int zahl) {
    std::string text = zahl < 0 ? "-" : " ";
    text += std::to_string(zahl < 0 ? -zahl : zahl);
    text += ' ';
    return text;
}
