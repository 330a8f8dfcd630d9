#include "spiel/spielordner.h"

#include <cerrno>
#include <system_error>

#include "grund/aufraeumen.h"
#include "grund/pfad.h"
#include "grund/schreibsperre.h"
#include "programm/zusatztexte.h"

std::optional<bool> Autoexecpruefen(std::string_view pfad) {
    Lesedatei datei(pfad);
    if (!datei.offen()) return std::nullopt;
    bool gefunden = false;
    // Each field is searched as it streams past; the tail of the previous piece
    // is kept so that a match across two pieces is not missed.
    std::string fenster;
    while (!gefunden && !datei.amEnde()) {
        fenster.clear();
        datei.Feldlesen([&](std::string_view stueck) {
            if (gefunden) return;
            fenster.append(stueck);
            if (fenster.find(kExeczeile) != std::string::npos) gefunden = true;
            if (fenster.size() >= kExeczeile.size()) fenster.erase(0, fenster.size() - (kExeczeile.size() - 1));
        });
    }
    if (datei.fehlerhaft()) return std::nullopt;
    return gefunden;
}

std::optional<Dateifehler> Autoexecergaenzen(std::string_view pfad) {
    // Another instance may have added the line since it was looked for: the
    // look and the append hold the file's lock together.
    Schreibsperre sperre;
    if (auto fehler = sperre.nehmen(std::string(pfad))) return fehler;
    if (Autoexecpruefen(pfad) == true) return std::nullopt;
    Schreibdatei datei(std::string(pfad), Schreibdatei::Modus::Anhaengen);
    datei.Zeileschreiben();
    datei.Zeileschreiben(kExeczeile);
    return datei.schliessen();
}

std::optional<std::string> Aliasversionlesen(std::string_view pfad) {
    Lesedatei datei(pfad);
    if (!datei.offen()) return std::nullopt;
    std::string anfang;
    const bool feld = datei.Feldlesen([&anfang](std::string_view stueck) {
        if (anfang.size() <= kAliasversion.size())
            anfang.append(stueck.substr(0, kAliasversion.size() + 1 - anfang.size()));
    });
    if (!feld || datei.fehlerhaft()) return std::nullopt;
    return anfang;
}

std::optional<Aliaskopierfehler> Aliaskopieren(const Dateipfad& quelle, const Dateipfad& kopie) {
    using Art = Aliaskopierfehler::Art;
    Lesedatei quelldatei(quelle);
    if (!quelldatei.offen()) return Aliaskopierfehler{Art::QuelleUnlesbar, *quelldatei.fehler()};
    Schreibdatei kopiedatei(kopie, Schreibdatei::Modus::Schreiben);
    bool ersteZeile = true;
    // Blanks at the very end are no field: the reading ends there.
    while (auto feld = quelldatei.Feldlesen()) {
        if (ersteZeile && *feld != kAliasversion) break;
        ersteZeile = false;
        kopiedatei.Zeileschreiben(*feld);
    }
    if (quelldatei.fehlerhaft()) return Aliaskopierfehler{Art::QuelleUnlesbar, dateifehler(quelle.name(), EIO)};
    // The box names the file and the version line it lacks.
    if (ersteZeile) return Aliaskopierfehler{Art::QuelleOhneVersion, {quelle.name(), std::string(kAliasversion)}};
    if (auto fehler = kopiedatei.schliessen()) return Aliaskopierfehler{Art::KopieNichtGeschrieben, *fehler};
    return std::nullopt;
}

void Spielordnervorbereitung(const Programmzustand& zustand, const std::filesystem::path& programmordner,
                             Meldungsgeber& meldungen) {
    const auto& catalog = zustand.Catalog;
    const std::string autoexec = zustand.Spielpfad + std::string(kAutoexec);

    // What an interrupted write left in the game folder is put in order
    // before anything is written there.
    const std::vector<Aufraeumschritt> aufgeraeumt = Aufraeumen(nativerPfad(zustand.Spielpfad));
    if (!aufgeraeumt.empty()) meldungen.melde(aufraeumMeldung(aufgeraeumt, zustand.Catalogdatei));

    const auto gefunden = Autoexecpruefen(autoexec);
    bool stufeA = gefunden.has_value();
    if (gefunden && !*gefunden) {
        meldungen.melde({catalog[48], std::nullopt, Symbol::Keins, Knoepfe::OK});
        stufeA = !Autoexecergaenzen(autoexec);
    }
    if (!stufeA) {
        meldungen.melde({catalog[50], catalog[51], Symbol::Fehler, Knoepfe::OK});
        return;
    }

    const std::string kopie = zustand.Spielpfad + std::string(kAliasdatei);
    if (Aliasversionlesen(kopie) == kAliasversion) return;
    meldungen.melde({catalog[49], std::nullopt, Symbol::Keins, Knoepfe::OK});
    const auto fehler = Aliaskopieren(programmdatei(programmordner, kAliasdatei), kopie);
    if (!fehler) return;
    using Art = Aliaskopierfehler::Art;
    const Zusatztext text = fehler->art == Art::QuelleUnlesbar      ? Zusatztext::AliasquelleFehlt
                            : fehler->art == Art::QuelleOhneVersion ? Zusatztext::AliasquelleOhneVersion
                                                                    : Zusatztext::Schreibfehler;
    meldungen.melde(schreibfehlerMeldung(fehler->fehler, zustand.Catalogdatei, text));
}
