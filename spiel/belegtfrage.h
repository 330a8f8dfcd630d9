#pragma once
// The question before a key that the game binds at its start is taken for a
// script: the command that binds it (and its file, when a file that runs after
// wolfconfig_mp.cfg binds it, whose bind wins), and whether to take the key
// all the same. The capture asks it, and so does a generation for a typed key.
#include <optional>
#include <string_view>

#include "grund/meldung.h"
#include "programm/programmzustand.h"
#include "spiel/spielbelegung.h"

inline constexpr std::size_t kZeileSchonBelegt = 60;

// None when the game binds no key of that name at its start.
std::optional<Meldung> Belegtfrage(const Programmzustand& zustand, const Spielbelegung& belegung,
                                   std::string_view taste);
