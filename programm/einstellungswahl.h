#pragma once
// The choices of the settings window and the state they stand for: the
// player's game, which decides the key names, and the catalog language.
#include "programm/programmzustand.h"
#include "programm/spielart.h"

enum class Wahl { Deutsch, Englisch };

struct Einstellungswahl {
    Spielart tastatur = Spielart::OriginalDeutsch;
    Wahl sprache = Wahl::Deutsch;
};

// The options the window opens with. A layout number that names no game kind
// selects the German table; only exactly "Englisch.txt" selects English.
Einstellungswahl wahlAusZustand(const Programmzustand& zustand);

// OK: the layout number and the catalog file of the chosen options.
void wahlUebernehmen(const Einstellungswahl& wahl, Programmzustand& zustand);
