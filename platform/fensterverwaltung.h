#pragma once
// Every window exists at most once and is addressed by its name. Showing a
// window that is not loaded builds it (its load step runs); showing a loaded
// one only brings it forward with its state. The program ends when its last
// window is unloaded.
#include <QPointer>
#include <functional>
#include <map>

#include "platform/fenster.h"

enum class Fenstername {
    start,
    language,
    verzeichnis,
    Einstellungen,
    splashscreen,
    taste_ger,
    taste_eng,
    waffenscripte,
    anderescripte,
    character,
    vol,
    chatscripte,
    radioscripte,
    namensscript,
    editor,
    belegung,
};

class Fensterverwaltung {
public:
    using Fabrik = std::function<Fenster*()>;

    explicit Fensterverwaltung(Plattform& plattform) : plattform_(plattform) {}

    void registriere(Fenstername name, Fabrik fabrik);

    // The loaded window of that name, built (load step run) when it was not loaded.
    Fenster& lade(Fenstername name);
    Fenster* geladen(Fenstername name) const;  // nullptr when not loaded

    void zeigeNichtmodal(Fenstername name);
    void zeigeModal(Fenstername name);
    void entlade(Fenstername name);  // a window that is not loaded is left alone

    // Called when the last window is gone; the program then ends.
    void beiLetztemFenster(std::function<void()> handlung) { letztes_ = std::move(handlung); }

private:
    Plattform& plattform_;
    std::map<Fenstername, Fabrik> fabriken_;
    std::map<Fenstername, QPointer<Fenster>> geladen_;
    std::function<void()> letztes_;
};
