#pragma once
// The choices of the settings window and the state they stand for: in-game
// keyboard layout and catalog language, German or English each.
#include "app/programmzustand.h"

enum class Wahl { Deutsch, Englisch };

struct Einstellungswahl {
    Wahl tastatur = Wahl::Deutsch;
    Wahl sprache = Wahl::Deutsch;
};

// The options the window opens with. Only layout 1 and exactly "Englisch.txt"
// select English; every other value leaves the German option.
Einstellungswahl wahlAusZustand(const Programmzustand& zustand);

// OK: the layout number and the catalog file of the chosen options.
void wahlUebernehmen(const Einstellungswahl& wahl, Programmzustand& zustand);
