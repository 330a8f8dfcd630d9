#include "scripts/namensscriptschreiben.h"

#include "app/ersetzung.h"
#include "app/spiellaeuft.h"
#include "app/zusatztexte.h"
#include "scripts/anhangschreiben.h"
#include "scripts/namensdateien.h"
#include "scripts/scriptmeldungen.h"

namespace {

// The lines, each ended by CR LF.
std::string zeilenbytes(const std::vector<std::string>& zeilen) {
    std::string bytes;
    for (const std::string& zeile : zeilen) bytes += zeile + "\r\n";
    return bytes;
}

std::optional<Dateifehler> schreibeSatz(const Programmzustand& zustand, const Namensskript& skript) {
    Ersetzungssatz satz;
    for (const Namensdatei& datei : skript.namensdateien)
        if (auto fehler = satz.vorbereiten(zustand.Spielpfad + datei.name, zeilenbytes({datei.zeile}))) return fehler;
    if (auto fehler = satz.vorbereiten(zustand.Spielpfad + std::string(kBindnam), zeilenbytes(skript.bindnam)))
        return fehler;
    return satz.einsetzen();
}

}  // namespace

bool Namensscriptschreiben(Meldungsgeber& melder, const Programmliste& programme, const Programmzustand& zustand, int anzahl,
                           const std::array<Eingabe, 5>& namen, const Eingabe& wechsel, const Eingabe& ausfuehren) {
    if (!bestaetigt(melder, festeGenerierenFrage(), festerAbgebrochenHinweis())) return false;

    std::vector<const Eingabe*> texte;
    std::vector<std::string> namensbytes;
    for (int i = 0; i < anzahl; ++i) {
        texte.push_back(&namen[static_cast<std::size_t>(i)]);
        namensbytes.push_back(namen[static_cast<std::size_t>(i)].bytes);
    }
    texte.push_back(&wechsel);
    texte.push_back(&ausfuehren);
    if (!schreibbar(melder, zustand.Catalogdatei, texte)) return false;
    if (!trotzSpielSchreiben(melder, programme, zustand.Catalogdatei)) return false;

    if (auto fehler = schreibeSatz(zustand, Namensdateien(namensbytes))) {
        melder.melde(schreibfehlerMeldung(*fehler, zustand.Catalogdatei, Zusatztext::NamensdateienAlt));
        return false;
    }
    return Anhangschreiben(melder, zustand, true, {{wechsel.bytes, "vstr nametg"}, {ausfuehren.bytes, "vstr OK"}});
}
