/*
 * Asks the player about a captured key only when the game's bindings at its start already bind it.
 */
#include "capture/bindkonflikt.h"

#include "programm/spielart.h"
#include "spiel/belegtfrage.h"
#include "spiel/spielbelegung.h"

std::optional<Behaltenetaste> Bindkonflikt(const Programmzustand& zustand, std::string_view taste,
                                           Meldungsgeber& melder) {
    // The game's picture at its start, without the history of each key.
    const Spielbelegung belegung =
        Spielbelegunglesen(zustand.Spielpfad, spielartAus(zustand.Tastatur), Leseweise{.verlauf = false});
    const auto frage = Belegtfrage(zustand, belegung, taste);
    // With no bind the key is kept without a question; otherwise No drops it and Yes keeps it with
    // the question's text.
    if (!frage) return Behaltenetaste{std::string(taste), std::nullopt};
    if (melder.melde(*frage) == IDNO) return std::nullopt;
    return Behaltenetaste{std::string(taste), frage->text};
}
