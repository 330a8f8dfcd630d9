#pragma once
// What every window is given: the program-wide state, the desktop, the other
// windows and their list, and what the program looks at on the machine: the
// running programs and the places where the game may lie. Tests stand in their own.
#include <span>

#include "fensterumgebung/fenstereintrag.h"
#include "spiel/laufendeprogramme.h"
#include "programm/programmzustand.h"
#include "spiel/suchorte.h"
#include "platform/fensterverwaltung.h"
#include "platform/plattform.h"

struct Umgebung {
    Programmzustand& zustand;
    Plattform& plattform;
    Fensterverwaltung& fenster;
    Programmliste programme;
    Suchorte suchorte;
    // Every window of the program; registriereFenster (zusammenbau/) hands it in.
    std::span<const Fenstereintrag> fensterliste{};
};
