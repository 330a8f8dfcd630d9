/*
 * Drives modal windows in tests without an event loop. Each zeigeModal takes the next queued
 * action, shows the window application-modal, runs the action and requires that the window
 * unloaded; otherwise it throws logic_error.
 */
#include "platform/skript_plattform.h"

#include <QWidget>

#include "platform/fenster.h"
#include "platform/qt/fokusrueckgabe.h"
#include "platform/qt/qtfensterkern.h"

void SkriptPlattform::beiModal(std::function<void(Fenster&)> aktion) { aktionen_.push_back(std::move(aktion)); }

void SkriptPlattform::zeigeModal(Fenster& fenster) {
    // Counted before the check, so a window with no action still counts.
    ++modalGezeigt_;
    if (aktionen_.empty()) throw std::logic_error("modal window without a scripted action");
    auto aktion = std::move(aktionen_.front());
    aktionen_.pop_front();
    const Fokusrueckgabe rueckgabe;
    const Fensterwache wache = fenster.wache();
    bool entladen = false;
    // On every exit, a throw included, the destructor removes the handler if the window still
    // exists, since it refers to the local entladen.
    struct Trennung {
        const Fensterwache& wache;
        int verbindung;
        ~Trennung() {
            if (Fenster* fenster = wache.get()) fenster->trenne(verbindung);
        }
    } trennung{wache, fenster.beiEntladen([&entladen] { entladen = true; })};
    qtFlaeche(fenster).setWindowModality(Qt::ApplicationModal);
    fenster.kern().zeige();
    aktion(fenster);
    if (!entladen) {
        // Closed before the throw, so the window does not stay open into later steps.
        if (wache) fenster.kern().schliesse();
        throw std::logic_error("the scripted action left the modal window open");
    }
}

std::unique_ptr<Fensterkern> SkriptPlattform::fensterkern(Fenster& fenster) {
    return std::make_unique<QtFensterkern>(fenster);
}

void SkriptPlattform::zeigeNichtmodal(Fenster& fenster) { fenster.kern().zeige(); }

void SkriptPlattform::entlade(Fenster& fenster) { fenster.kern().schliesse(); }

// Throws instead of exiting, so the test goes on where the program would end.
void SkriptPlattform::beenden() { throw ProgrammEnde(); }
