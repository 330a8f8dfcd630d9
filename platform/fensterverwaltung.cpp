/*
 * Keeps at most one loaded window per registered class. lade first looks in geladen_, whose
 * Fensterwache entries turn null once their window is destroyed; otherwise it calls the factory
 * and registers an unload handling. That handling drops the entry and calls letztes_ once none
 * remain. Showing and unloading go through the Plattform.
 */
#include "platform/fensterverwaltung.h"

#include <stdexcept>

#include "platform/plattform.h"

// Registering a class again replaces its factory.
void Fensterverwaltung::registriere(std::type_index typ, Fabrik fabrik) { fabriken_[typ] = std::move(fabrik); }

Fenster* Fensterverwaltung::geladen(std::type_index typ) const {
    const auto it = geladen_.find(typ);
    return it == geladen_.end() ? nullptr : it->second.get();
}

Fenster& Fensterverwaltung::lade(std::type_index typ) {
    if (Fenster* fenster = geladen(typ)) return *fenster;
    const auto fabrik = fabriken_.find(typ);
    if (fabrik == fabriken_.end()) throw std::logic_error("window without a factory");
    Fenster* fenster = fabrik->second();
    geladen_[typ] = fenster->wache();
    // The entry is erased only if it still points at this window, so another window of the class
    // in that entry keeps its place.
    fenster->beiEntladen([this, typ, fenster] {
        const auto it = geladen_.find(typ);
        if (it != geladen_.end() && it->second.get() == fenster) geladen_.erase(it);
        if (geladen_.empty() && letztes_) letztes_();
    });
    return *fenster;
}

void Fensterverwaltung::zeigeNichtmodal(std::type_index typ) { plattform_.zeigeNichtmodal(lade(typ)); }

void Fensterverwaltung::zeigeModal(std::type_index typ) { plattform_.zeigeModal(lade(typ)); }

void Fensterverwaltung::entlade(std::type_index typ) {
    if (Fenster* fenster = geladen(typ)) plattform_.entlade(*fenster);
}
