#pragma once
// Whether the game is running, and the question before a write of
// wolfconfig_mp.cfg while it is: the game writes that file anew from memory
// when a setting changes and when it quits, so lines added meanwhile are lost.
#include <string>
#include <string_view>
#include <vector>

#include "spiel/laufendeprogramme.h"
#include "grund/meldung.h"

// An executable of the game or of its open-source port, whatever the letter case.
bool istSpielprogramm(std::string_view name);

// True when nothing stands against the write: the game is not running, or the
// player answered Yes to writing anyway.
bool trotzSpielSchreiben(Meldungsgeber& melder, const Programmliste& programme, std::string_view catalogdatei);
