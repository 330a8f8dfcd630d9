#pragma once
// What every window is given: the program-wide state, the desktop and the
// other windows.
#include "app/programmzustand.h"
#include "platform/fensterverwaltung.h"
#include "platform/plattform.h"

struct Umgebung {
    Programmzustand& zustand;
    Plattform& plattform;
    Fensterverwaltung& fenster;
};
