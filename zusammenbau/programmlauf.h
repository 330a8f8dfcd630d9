#pragma once
// What both desktops' main functions share: the program's own values (its
// folders, found from where its executable lies, and its version) and the
// program with its windows.
#include <functional>

#include "fensterumgebung/umgebung.h"
#include "platform/fensterverwaltung.h"
#include "platform/plattform.h"
#include "programm/programmzustand.h"
#include "spiel/laufendeprogramme.h"

Programmwerte programmwerte();

class Programmlauf {
public:
    // Registers every window with the desktop.
    Programmlauf(Plattform& plattform, Programmliste programme);

    // Shows the start window, whose load step is the program start; `ende`
    // runs once the last window is unloaded.
    void starte(std::function<void()> ende);

private:
    Programmzustand zustand_;
    Fensterverwaltung fenster_;
    Umgebung umgebung_;
};
