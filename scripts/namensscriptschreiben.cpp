#include "scripts/namensscriptschreiben.h"

#include "app/textdatei.h"
#include "app/zusatztexte.h"
#include "scripts/anhangschreiben.h"
#include "scripts/namensdateien.h"
#include "scripts/scriptmeldungen.h"

namespace {

bool ersetze(Meldungsgeber& melder, const Programmzustand& zustand, std::string_view name,
             const std::vector<std::string>& zeilen) {
    Schreibdatei datei(zustand.Spielpfad + std::string(name), Schreibdatei::Modus::Schreiben);
    for (const std::string& zeile : zeilen) datei.Zeileschreiben(zeile);
    return geschrieben(melder, zustand.Catalogdatei, datei.schliessen());
}

}  // namespace

bool Namensscriptschreiben(Meldungsgeber& melder, const Programmzustand& zustand, int anzahl,
                           const std::array<Eingabe, 5>& namen, const Eingabe& wechsel, const Eingabe& ausfuehren) {
    if (!bestaetigt(melder, festeGenerierenFrage(), festerAbgebrochenHinweis())) return false;

    std::vector<Feld> felder;
    std::vector<std::string> namensbytes;
    for (int i = 0; i < anzahl; ++i) {
        const std::string nummer = std::to_string(i + 1);
        felder.push_back({&namen[static_cast<std::size_t>(i)], Feldart::Text,
                          einsetzen(zusatztext(Zusatztext::Namensfeld, zustand.Catalogdatei), {nummer})});
        namensbytes.push_back(namen[static_cast<std::size_t>(i)].bytes);
    }
    felder.push_back({&wechsel, Feldart::Taste, zustand.Catalog[kWechselLabel]});
    felder.push_back({&ausfuehren, Feldart::Taste, zustand.Catalog[kAusfuehrenLabel]});
    if (!schreibbar(melder, zustand.Catalogdatei, felder)) return false;

    const Namensskript skript = Namensdateien(namensbytes);
    for (const Namensdatei& datei : skript.namensdateien)
        if (!ersetze(melder, zustand, datei.name, {datei.zeile})) return false;
    if (!ersetze(melder, zustand, kBindnam, skript.bindnam)) return false;
    return Anhangschreiben(melder, zustand, true, {{wechsel.bytes, "vstr nametg"}, {ausfuehren.bytes, "vstr OK"}});
}
