/*
 * Builds the Yes/No question shown before a key that the game binds at its start is taken, from
 * the bind found under the key's name.
 */
#include "spiel/belegtfrage.h"

#include "programm/zusatztexte.h"
#include "spiel/spieldateien.h"

namespace {

// The command as the player reads it: without the blanks around it.
std::string_view ohneRaender(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<Meldung> Belegtfrage(const Programmzustand& zustand, const Spielbelegung& belegung,
                                   std::string_view taste) {
    const Tastenbelegung* bind = belegung.belegung(taste);
    if (!bind) return std::nullopt;
    std::string text = zustand.Catalog[kZeileSchonBelegt] + ": ";
    // The comparison is exact: a bind from any other file names that file and adds the note that
    // its bind wins.
    const bool woanders = bind->ort.datei != kWolfconfig;
    if (woanders) text += bind->ort.datei + ": ";
    // Blanks, tabs and line ends at either end are cut off.
    text += ohneRaender(bind->zeile);
    if (woanders)
        text += "\r\n\r\n" + einsetzen(zusatztext(Zusatztext::KonfliktGewinnt, zustand.Catalogdatei), {bind->ort.datei});
    return Meldung{text, std::nullopt, Symbol::Keins, Knoepfe::JaNein};
}
