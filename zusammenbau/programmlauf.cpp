/*
 * Gathers the program's folders and version, then builds the running program: the constructor
 * wires state, window manager and environment together and registers every window, and starte
 * opens the start window.
 */
#include "zusammenbau/programmlauf.h"

#include "programm/programmorte.h"
#include "start/fenster/startfenster.h"
#include "zusammenbau/fensterliste.h"

Programmwerte programmwerte() {
    Programmwerte werte;
    const auto orte = systemProgrammorte(programmordner());
    werte.datenordner = orte.daten;
    werte.einstellungsordner = orte.einstellungen;
    werte.major = QUORVEL_VERSION_MAJOR;
    werte.minor = QUORVEL_VERSION_MINOR;
    werte.revision = QUORVEL_VERSION_PATCH;
    return werte;
}

Programmlauf::Programmlauf(Plattform& plattform, Programmliste programme)
    : fenster_(plattform), umgebung_{zustand_, plattform, fenster_, std::move(programme), systemSuchorte()} {
    zustand_.Einstellungsordner = plattform.werte().einstellungsordner;
    registriereFenster(umgebung_);
}

void Programmlauf::starte(std::function<void()> ende) {
    fenster_.zeigeNichtmodal<Startfenster>();
    fenster_.beiLetztemFenster(std::move(ende));
}
