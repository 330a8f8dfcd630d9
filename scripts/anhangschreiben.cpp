#include "scripts/anhangschreiben.h"

#include "spiel/spieldateien.h"
#include "app/zusatztexte.h"
#include "scripts/scriptanhang.h"

bool geschrieben(Meldungsgeber& melder, std::string_view catalogdatei, const std::optional<Dateifehler>& fehler) {
    if (!fehler) return true;
    melder.melde(schreibfehlerMeldung(*fehler, catalogdatei));
    return false;
}

bool Anhangschreiben(Meldungsgeber& melder, const Programmzustand& zustand, bool leerzeile,
                     const std::vector<Bindpaar>& paare) {
    const std::string pfad = zustand.Spielpfad + std::string(kWolfconfig);
    return geschrieben(melder, zustand.Catalogdatei, anhaengen(pfad, Scriptanhang(leerzeile, paare)));
}
