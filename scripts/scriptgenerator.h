#pragma once
// The confirmation-first generation of the weapon, other, soldier-type and
// volume windows: ask, check the keys, append the bind lines.
#include <string>
#include <vector>

#include "spiel/laufendeprogramme.h"
#include "grund/meldung.h"
#include "programm/programmzustand.h"
#include "scripts/anhangschreiben.h"
#include "scripts/eingabe.h"

// What tells the four windows apart.
struct Scriptart {
    bool leerzeile;               // the block begins with an empty line
    bool titelWennTasteFehlt;     // the key-missing box carries catalog line 43 as its title
    std::vector<std::size_t> tastenlabel;  // catalog line of each key box's label, in their order
};

// The key boxes in order and their commands in the same order. The bind lines when the
// block was written; the window then resets its key boxes. A key that the game
// binds already, or that an earlier box names, is written only when the player
// takes it all the same; while the game runs, the block is written only when
// the player wants it all the same.
Geschrieben Scriptgenerator(Meldungsgeber& melder, const Programmliste& programme, const Programmzustand& zustand, const Scriptart& art,
                     const std::vector<Tasteneingabe>& tasten, const std::vector<std::string>& befehle);
