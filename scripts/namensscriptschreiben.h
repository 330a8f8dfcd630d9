#pragma once
// The name-change generation: asks, writes the name files and bindnam.cfg,
// then appends the two bind lines.
#include <array>

#include "app/laufendeprogramme.h"
#include "platform/meldung.h"
#include "app/programmzustand.h"
#include "scripts/eingabe.h"

// anzahl: 2 to 5, the names are taken from the first boxes. The files are
// written in an order that never leaves bindnam.cfg pointing at a name file
// that was not written: the name files, bindnam.cfg, then wolfconfig_mp.cfg;
// each whole or not at all, stopping at the first failure. True when all were
// written. While the game runs, nothing is written unless the player wants it
// all the same.
bool Namensscriptschreiben(Meldungsgeber& melder, const Programmliste& programme, const Programmzustand& zustand, int anzahl,
                           const std::array<Eingabe, 5>& namen, const Eingabe& wechsel, const Eingabe& ausfuehren);
