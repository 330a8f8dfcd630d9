#include "editor/editordateien.h"

#include <vector>

#include "spiel/konsolenzeichen.h"
#include "spiel/spieldateien.h"
#include "spiel/spiellaeuft.h"
#include "app/zusatztexte.h"
#include "editor/ladetext.h"

std::optional<std::string_view> dateiZumTitel(std::string_view titel) {
    if (titel == kConfigTitel) return kWolfconfig;
    if (titel == kAutoexecTitel) return kAutoexec;
    return std::nullopt;
}

Editorinhalt Editortextlesen(std::string_view pfad) {
    Lesedatei datei(pfad);
    std::vector<std::string> zeilen;
    while (!datei.amEnde()) zeilen.push_back(*datei.Zeilelesen());
    if (auto fehler = datei.fehler()) return {{}, std::move(fehler)};
    return {Ladetext(zeilen), std::nullopt};
}

void Editorspeichern(Meldungsgeber& melder, const Programmliste& programme, const Programmzustand& zustand, std::string_view titel,
                     const Cp1252Umwandlung& text) {
    const auto& catalog = zustand.Catalog;
    if (melder.melde({catalog[kSpeichernFrage], catalog[kSpeichernFrageTitel], Symbol::Frage, Knoepfe::JaNein}) !=
        IDYES) {
        melder.melde({catalog[kNichtGespeichert], catalog[kNichtGespeichertTitel], Symbol::Warnung, Knoepfe::OK});
        return;
    }
    const auto datei = dateiZumTitel(titel);
    if (!datei) return;
    if (const auto fehler = Zeichenpruefung(text, Feldart::Datei)) {
        melder.melde(zeichenMeldung(fehler->zeichen, zustand.Catalogdatei));
        return;
    }
    if (*datei == kWolfconfig && !trotzSpielSchreiben(melder, programme, zustand.Catalogdatei)) return;
    if (auto fehler = ersetzen(zustand.Spielpfad + std::string(*datei), Speichertext(text.bytes)))
        melder.melde(schreibfehlerMeldung(*fehler, zustand.Catalogdatei));
}
