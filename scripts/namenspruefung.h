#pragma once
// The input test of the name-change window: names first, then keys.
#include <array>
#include <optional>
#include <string_view>

#include "grund/meldung.h"
#include "programm/programmzustand.h"
#include "scripts/eingabe.h"

// The design-time texts of the five name boxes; a box still holding its own
// counts as not filled in.
inline constexpr std::array<std::string_view, 5> kNamenVorgabe = {"Name 1", "Name 2", "Name 3", "Name 4",
                                                                  "Name 5"};

enum class Namenswarnung { Namen, Taste };

// anzahl: 2 to 5; the boxes above it are not looked at.
std::optional<Namenswarnung> Namenspruefung(int anzahl, const std::array<Eingabe, 5>& namen, const Eingabe& wechsel,
                                            const Eingabe& ausfuehren);

Meldung Namenswarnungsmeldung(Namenswarnung warnung, const Programmzustand& zustand);
