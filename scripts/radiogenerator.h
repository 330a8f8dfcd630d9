#pragma once
// The radio window's generation: key, list entry, then the question.
#include "spiel/laufendeprogramme.h"
#include "grund/meldung.h"
#include "programm/programmzustand.h"
#include "scripts/anhangschreiben.h"
#include "scripts/eingabe.h"

// position: the selected entry of the list, -1 when none is. The bind line
// when it was written; the window then resets its key box.
Geschrieben Radiogenerator(Meldungsgeber& melder, const Programmliste& programme, const Programmzustand& zustand,
                    const Tasteneingabe& taste, int position);
