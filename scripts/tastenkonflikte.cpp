/*
 * Asks the player about each key box of one generation, in the boxes' order: about a key that
 * repeats an earlier box, or one the game binds at its start. The first No ends the check with
 * false, and the game's binds are read at most once.
 */
#include "scripts/tastenkonflikte.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "programm/spielart.h"
#include "programm/zusatztexte.h"
#include "spiel/belegtfrage.h"
#include "spiel/spielbelegung.h"
#include "spiel/spieltasten.h"

bool Tastenkonflikte(Meldungsgeber& melder, const Programmzustand& zustand, const std::vector<Feld>& felder) {
    const Spielart art = spielartAus(zustand.Tastatur);
    std::optional<Spielbelegung> belegung;  // read once, when the first key is looked at
    std::vector<std::pair<int, const Feld*>> frueher;
    for (const Feld& feld : felder) {
        if (feld.art != Feldart::Taste) continue;
        const auto taste = Spieltaste(art, feld.text->bytes);
        if (!taste) continue;
        std::optional<Meldung> frage;
        // Keys are compared as game keys, so two spellings that Spieltaste maps to one key count
        // as a repeat.
        const auto gleich = std::find_if(frueher.begin(), frueher.end(), [&](const auto& f) { return f.first == *taste; });
        if (gleich != frueher.end()) {
            // The earlier box was asked about the game's bind of this key already.
            frage = Meldung{einsetzen(zusatztext(Zusatztext::TasteDoppelt, zustand.Catalogdatei),
                                      {gleich->second->name, feld.name, Spieltastenname(art, *taste)}),
                            std::nullopt, Symbol::Keins, Knoepfe::JaNein};
        } else {
            if (!belegung) belegung = Spielbelegunglesen(zustand.Spielpfad, art, Leseweise{.verlauf = false});
            frage = Belegtfrage(zustand, *belegung, feld.text->bytes);
            // The box keeps the text of a question answered Yes; that same text is not asked
            // again, while a changed bind changes the text.
            if (frage && frage->text == feld.behalten) frage.reset();
        }
        if (frage && melder.melde(*frage) == IDNO) return false;
        frueher.emplace_back(*taste, &feld);
    }
    return true;
}
