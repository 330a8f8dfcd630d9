#include "scripts/namensscriptschreiben.h"

#include "grund/ersetzung.h"
#include "spiel/spiellaeuft.h"
#include "app/zusatztexte.h"
#include "scripts/anhangschreiben.h"
#include "scripts/namensdateien.h"
#include "scripts/scriptbefehle.h"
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

Geschrieben Namensscriptschreiben(Meldungsgeber& melder, const Programmliste& programme, const Programmzustand& zustand, int anzahl,
                           const std::array<Eingabe, 5>& namen, const Eingabe& wechsel, const Eingabe& ausfuehren) {
    if (!bestaetigt(melder, festeGenerierenFrage(), festerAbgebrochenHinweis())) return std::nullopt;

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
    if (!schreibbar(melder, zustand.Catalogdatei, felder)) return std::nullopt;
    if (!trotzSpielSchreiben(melder, programme, zustand.Catalogdatei)) return std::nullopt;

    if (auto fehler = schreibeSatz(zustand, Namensdateien(namensbytes))) {
        melder.melde(schreibfehlerMeldung(*fehler, zustand.Catalogdatei, Zusatztext::NamensdateienAlt));
        return std::nullopt;
    }
    return Anhangschreiben(melder, zustand, true, {{wechsel.bytes, kBefehlNamenswechsel}, {ausfuehren.bytes, kBefehlNamenAusfuehren}});
}
