#include "belegung/bindentfernen.h"

#include "app/zusatztexte.h"
#include "belegung/belegungsstand.h"
#include "grund/schreibsperre.h"
#include "grund/textdatei.h"
#include "spiel/spieldateien.h"
#include "spiel/spiellaeuft.h"

namespace {

std::string fragetext(std::string_view bytes, const std::vector<Bindeintrag>& zeilen, std::string_view catalogdatei) {
    std::string text;
    for (std::size_t i = 0; i < zeilen.size() && i < kGezeigteZeilen; ++i) {
        std::string_view zeile = bytes.substr(zeilen[i].anfang, zeilen[i].ende - zeilen[i].anfang);
        while (!zeile.empty() && (zeile.back() == '\n' || zeile.back() == '\r')) zeile.remove_suffix(1);
        if (i > 0) text += "\r\n";
        text += zeile;
    }
    if (zeilen.size() > kGezeigteZeilen)
        text += "\r\n" + einsetzen(zusatztext(Zusatztext::BelegungWeitereZeilen, catalogdatei),
                                   {std::to_string(zeilen.size() - kGezeigteZeilen)});
    return text;
}

}  // namespace

std::vector<Bindeintrag> Bindzeilen(std::string_view bytes, std::string_view taste) {
    const std::string schluessel = tastenschluessel(taste);
    std::vector<Bindeintrag> zeilen;
    for (Bindeintrag& eintrag : Bindeintraege(bytes))
        if (tastenschluessel(eintrag.taste) == schluessel && (zeilen.empty() || zeilen.back().anfang != eintrag.anfang))
            zeilen.push_back(std::move(eintrag));
    return zeilen;
}

std::string ohneBindzeilen(std::string_view bytes, const std::vector<Bindeintrag>& zeilen) {
    std::string rest;
    rest.reserve(bytes.size());
    std::uint64_t von = 0;
    for (const Bindeintrag& zeile : zeilen) {
        rest.append(bytes.substr(von, zeile.anfang - von));
        von = zeile.ende;
    }
    rest.append(bytes.substr(von));
    return rest;
}

bool Bindentfernen(Meldungsgeber& melder, const Programmliste& programme, const Programmzustand& zustand,
                   std::string_view taste) {
    const std::string pfad = zustand.Spielpfad + std::string(kWolfconfig);
    const Dateiinhalt vorher = Dateilesen(pfad);
    if (vorher.fehler) {
        melder.melde(lesefehlerMeldung(*vorher.fehler, zustand.Catalogdatei));
        return false;
    }
    const std::vector<Bindeintrag> zeilen = Bindzeilen(vorher.bytes, taste);
    if (zeilen.empty()) return false;
    const std::string& catalogdatei = zustand.Catalogdatei;
    const Meldung frage{einsetzen(zusatztext(Zusatztext::BelegungEntfernenFrage, catalogdatei),
                                  {taste, kWolfconfig, fragetext(vorher.bytes, zeilen, catalogdatei)}),
                        zusatztext(Zusatztext::BelegungTitel, catalogdatei), Symbol::Frage, Knoepfe::JaNein};
    if (melder.melde(frage) != IDYES) return false;
    if (!trotzSpielSchreiben(melder, programme, catalogdatei)) return false;
    // The game, an editor or another copy of the program may have written the
    // file while the questions were open: then the lines shown are not the
    // lines that would go. The look and the write hold the file's lock, so
    // another instance of the program cannot write between them.
    Schreibsperre sperre;
    if (auto fehler = sperre.nehmen(pfad)) {
        melder.melde(schreibfehlerMeldung(*fehler, catalogdatei));
        return false;
    }
    const Dateiinhalt jetzt = Dateilesen(pfad);
    if (jetzt.fehler || jetzt.bytes != vorher.bytes) {
        sperre.freigeben();
        melder.melde({einsetzen(zusatztext(Zusatztext::BelegungGeaendert, catalogdatei), {pfad}),
                      zusatztext(Zusatztext::BelegungTitel, catalogdatei), Symbol::Warnung, Knoepfe::OK});
        return false;
    }
    if (auto fehler = ersetzen(pfad, ohneBindzeilen(vorher.bytes, zeilen))) {
        sperre.freigeben();
        melder.melde(schreibfehlerMeldung(*fehler, catalogdatei));
        return false;
    }
    return true;
}
