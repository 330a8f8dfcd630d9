#pragma once
// The unload step of both capture windows: when the game will have the key just
// captured bound at its start, the player sees the command that binds it (and
// its file, when a file that runs after wolfconfig_mp.cfg binds it, whose bind
// wins) and decides whether to keep the key. No captures again.
#include <string_view>

#include "grund/meldung.h"
#include "programm/programmzustand.h"

inline constexpr std::size_t kZeileSchonBelegt = 60;

// Whether the player keeps the key. A missing or unreadable file binds
// nothing: the game writes it on its first exit.
bool Bindkonflikt(const Programmzustand& zustand, std::string_view taste, Meldungsgeber& melder);
