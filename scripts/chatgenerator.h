#pragma once
// The chat window's generation: message text, key, then the question.
#include "spiel/laufendeprogramme.h"
#include "grund/meldung.h"
#include "programm/programmzustand.h"
#include "scripts/anhangschreiben.h"
#include "scripts/eingabe.h"

// The bind line when it was written; the window then resets its key box.
// Where the player took the spelling that the game carries instead of what
// was typed, `text` holds that spelling afterwards, for the window's box.
Geschrieben Chatgenerator(Meldungsgeber& melder, const Programmliste& programme, const Programmzustand& zustand,
                          Eingabe& text, bool alle, const Tasteneingabe& taste);
