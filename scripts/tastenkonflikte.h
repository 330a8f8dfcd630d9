#pragma once
// The keys of one generation against the binds the game will hold at its start
// and against each other: a typed key gets the capture's question, as a
// captured one does.
#include <vector>

#include "grund/meldung.h"
#include "programm/programmzustand.h"
#include "scripts/eingabe.h"

// For the key boxes among the boxes, in their order: a key that an earlier box
// already names (the game keeps only the later bind) asks whether to use it for
// both; any other key that the game binds at its start asks the capture's
// question, unless the player answered that very question Yes when he captured
// the key into the box. The names must be keys of the game (schreibbar). True
// when nothing was to be asked or every answer was Yes; No stops at once.
bool Tastenkonflikte(Meldungsgeber& melder, const Programmzustand& zustand, const std::vector<Feld>& felder);
