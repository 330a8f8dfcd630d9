#include "capture/bindkonflikt.h"

#include "programm/spielart.h"
#include "programm/zusatztexte.h"
#include "spiel/spielbelegung.h"
#include "spiel/spieldateien.h"

namespace {

// The command as the player reads it: without the blanks around it.
std::string_view ohneRaender(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

bool Bindkonflikt(const Programmzustand& zustand, std::string_view taste, Meldungsgeber& melder) {
    // The game's picture at its start, without the history of each key.
    const Spielbelegung belegung =
        Spielbelegunglesen(zustand.Spielpfad, spielartAus(zustand.Tastatur), Leseweise{.verlauf = false});
    const Tastenbelegung* bind = belegung.belegung(taste);
    if (!bind) return true;
    std::string text = zustand.Catalog[kZeileSchonBelegt] + ": ";
    const bool woanders = bind->ort.datei != kWolfconfig;
    if (woanders) text += bind->ort.datei + ": ";
    text += ohneRaender(bind->zeile);
    if (woanders)
        text += "\r\n\r\n" + einsetzen(zusatztext(Zusatztext::KonfliktGewinnt, zustand.Catalogdatei), {bind->ort.datei});
    const Meldung frage{text, std::nullopt, Symbol::Keins, Knoepfe::JaNein};
    return melder.melde(frage) != IDNO;
}
