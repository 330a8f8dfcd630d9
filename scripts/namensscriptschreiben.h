#pragma once
// The name-change generation: asks, writes the name files and bindnam.cfg,
// then appends the two bind lines.
#include <array>
#include <string>
#include <string_view>

#include "spiel/laufendeprogramme.h"
#include "grund/meldung.h"
#include "programm/programmzustand.h"
#include "scripts/anhangschreiben.h"
#include "scripts/eingabe.h"

// Name box `nummer` (1 to 5) as the player knows it, for a message.
std::string Namensfeldname(int nummer, std::string_view catalogdatei);

// anzahl: 2 to 5, the names are taken from the first boxes. The name files
// and bindnam.cfg are one set: all of them are written and put in place
// together, or, on a failure, none is changed and the box says that the
// previous names stay in force. Then the bind lines are appended to
// wolfconfig_mp.cfg. The bind lines when all were written. While the game runs,
// nothing is written unless the player wants it all the same. Where the player
// took the spelling that the game carries for a name, `namen` holds it afterwards.
Geschrieben Namensscriptschreiben(Meldungsgeber& melder, const Programmliste& programme, const Programmzustand& zustand,
                                  int anzahl, std::array<Eingabe, 5>& namen, const Tasteneingabe& wechsel,
                           const Tasteneingabe& ausfuehren);
