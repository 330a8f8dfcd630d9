#pragma once
// What the windows need of the desktop: message boxes, showing and unloading
// windows, ending the program, the program's own values and the keyboard layout. The program's
// windows reach the desktop only through this interface; QtPlattform is the
// real one, SkriptPlattform answers from a script in tests.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "grund/meldung.h"
#include "platform/desktoptastatur.h"
#include "platform/fensterkern.h"

class Fenster;

struct Programmwerte {
    std::filesystem::path datenordner;         // the catalogs and the alias source, as the system names it
    std::filesystem::path einstellungsordner;  // the folder of the settings file
    std::string titel = "QuorvelRTCW";
    int major = 0;
    int minor = 4;
    int revision = 0;
};

class Plattform : public Meldungsgeber {
public:
    // The desktop's part of a new window: its frame, as the window's art gives it.
    virtual std::unique_ptr<Fensterkern> fensterkern(Fenster& fenster) = 0;
    // Loads if needed and shows; returns when the window has been unloaded.
    virtual void zeigeModal(Fenster& fenster) = 0;
    // Shows and returns at once.
    virtual void zeigeNichtmodal(Fenster& fenster) = 0;
    // Runs the window's unload step and closes it; its state is gone.
    virtual void entlade(Fenster& fenster) = 0;
    // Ends the program at once, without any unload step.
    [[noreturn]] virtual void beenden() = 0;
    // The language of the desktop's own texts (the buttons of message boxes
    // among them): "de" or "en", after the active catalog.
    virtual void setzeSprache(std::string_view sprache) = 0;
    virtual const Programmwerte& werte() const = 0;
    // The desktop's keyboard layout, in one of the forms Tastaturvorgabe reads.
    virtual std::string tastaturlayout() const = 0;
    // What the desktop's layout puts on each physical key (the port names keys by it).
    virtual std::vector<Desktopzeichen> tastenzeichen() const = 0;
};
