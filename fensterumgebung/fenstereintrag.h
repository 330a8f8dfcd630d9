#pragma once
// One line of the window list (zusammenbau/fensterliste.cpp): a window of the
// program, what builds it, and what the start window does with it. The start
// window reads the list from its Umgebung; it names no window that it opens.
#include <typeindex>

class Fenster;
class QAction;
class QPushButton;
class Startfenster;
struct Umgebung;

struct Fenstereintrag {
    std::type_index typ;
    Fenster* (*baue)(Umgebung& umgebung);
    // The settings menu unloads it before the settings window opens.
    bool vorEinstellungenSchliessen;
    // The start window's button that opens it; none for a window opened otherwise.
    QPushButton* Startfenster::* knopf;
    // The entry of the start window's menu that opens it; none for a window opened otherwise.
    QAction* Startfenster::* menueeintrag;
};
