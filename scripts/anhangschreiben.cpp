#include "scripts/anhangschreiben.h"

#include "spiel/eigenebinds.h"
#include "spiel/spieldateien.h"
#include "programm/zusatztexte.h"
#include "spiel/konsolenzeichen.h"
#include "scripts/scriptanhang.h"

bool geschrieben(Meldungsgeber& melder, std::string_view catalogdatei, const std::optional<Dateifehler>& fehler) {
    if (!fehler) return true;
    melder.melde(schreibfehlerMeldung(*fehler, catalogdatei));
    return false;
}

bool ganzLesbar(Meldungsgeber& melder, std::string_view catalogdatei, std::string_view datei,
                const std::vector<std::string>& zeilen) {
    const auto laenge = zuLangeZeile(zeilen);
    if (!laenge) return true;
    melder.melde(zeilenlaengeMeldung(datei, *laenge, catalogdatei));
    return false;
}

Geschrieben Anhangschreiben(Meldungsgeber& melder, const Programmzustand& zustand, bool leerzeile,
                            const std::vector<Bindpaar>& paare) {
    std::vector<std::string> zeilen = Bindzeilen(paare);
    if (!ganzLesbar(melder, zustand.Catalogdatei, kWolfconfig, zeilen)) return std::nullopt;
    const std::string pfad = zustand.Spielpfad + std::string(kWolfconfig);
    if (!geschrieben(melder, zustand.Catalogdatei, anhaengen(pfad, Scriptanhang(leerzeile, zeilen))))
        return std::nullopt;
    // The record of the program's own binds; the game file is written, so a
    // record that cannot be kept only leaves these binds counted as the
    // player's, and a box says so.
    std::vector<EigenerBind> eigene;
    for (const Bindpaar& paar : paare) eigene.push_back({pfad, paar.taste, paar.befehl});
    if (auto fehler = eigeneBindsMerken(zustand.Einstellungsordner, eigene))
        melder.melde(eigeneBindsMeldung(*fehler, zustand.Catalogdatei));
    return zeilen;
}
