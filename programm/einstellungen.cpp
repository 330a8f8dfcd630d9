#include "programm/einstellungen.h"

#include <charconv>
#include <system_error>

#include "grund/ordneranlage.h"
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

// A NUL, a line break or another control character: no game folder and no
// catalog name holds one (the program never writes one there).
bool steuerzeichen(std::string_view zeile) {
    for (const char c : zeile)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    return false;
}

}  // namespace

std::optional<Dateifehler> einstellungsordnerAnlegen(const std::filesystem::path& ordner) {
    std::error_code ec;
    const bool neu = !std::filesystem::is_directory(ordner, ec);
    if (const int fehler = ordnerAnlegen(ordner)) return dateifehler(Dateipfad(ordner).name(), fehler);
    if (neu) std::filesystem::permissions(ordner, std::filesystem::perms::owner_all, ec);
    if (ec) return Dateifehler{Dateipfad(ordner).name(), ec.message()};
    return std::nullopt;
}

Einstellungslesung Einstellungenlesen(const std::filesystem::path& einstellungsordner, Programmzustand& zustand) {
    Lesedatei datei(programmdatei(einstellungsordner, kEinstellungsdatei));
    if (!datei.offen()) return {};

    // A file that ends early or has no number in its second line is unusable
    // as it always was; only a file whole in its form is damaged by what a
    // line holds.
    auto zeile1 = datei.Zeilelesen(kLaengsteEinstellung);
    if (!zeile1) return {};
    const bool pfadBeschaedigt = steuerzeichen(*zeile1);
    if (!pfadBeschaedigt) zustand.Spielpfad = spielpfadAusZeile(std::move(*zeile1));

    auto feld2 = datei.Feldlesen(kLaengsteEinstellung);
    if (!feld2) return {};
    auto tastatur = ganzzahl(*feld2);
    if (!tastatur) return {};
    zustand.Tastatur = *tastatur;

    auto zeile3 = datei.Zeilelesen(kLaengsteEinstellung);
    if (!zeile3) return {};
    if (steuerzeichen(*zeile3)) return {false, pfadBeschaedigt ? 1 : 3};
    zustand.Catalogdatei = std::move(*zeile3);
    if (pfadBeschaedigt) return {false, 1};
    return {true, std::nullopt};
}

std::optional<Dateifehler> Einstellungenschreiben(const std::filesystem::path& einstellungsordner,
                                                  std::string_view zeile1, std::string_view zeile2,
                                                  std::string_view zeile3) {
    if (auto fehler = einstellungsordnerAnlegen(einstellungsordner)) return fehler;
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
