#pragma once
// The unload step of both capture windows: when the game will have the key just
// captured bound at its start, the player sees the command that binds it (and
// its file, when a file that runs after wolfconfig_mp.cfg binds it, whose bind
// wins) and decides whether to keep the key. No sets Taste to "nichts", so the
// capture runs again.
#include "grund/meldung.h"
#include "programm/programmzustand.h"

inline constexpr std::size_t kZeileSchonBelegt = 60;

// A missing or unreadable file binds nothing: the game writes it on its first exit.
void Bindkonflikt(Programmzustand& zustand, Meldungsgeber& melder);
