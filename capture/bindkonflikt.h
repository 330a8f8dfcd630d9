#pragma once
// The unload step of both capture windows: when the key just captured is bound
// in wolfconfig_mp.cfg already, the player sees that bind line and decides
// whether to keep the key. No sets Taste to "nichts", so the capture runs again.
#include "grund/meldung.h"
#include "app/programmzustand.h"

inline constexpr std::size_t kZeileSchonBelegt = 60;

// A missing or unreadable file counts as one without a bind line: the game
// writes it on its first exit.
void Bindkonflikt(Programmzustand& zustand, Meldungsgeber& melder);
