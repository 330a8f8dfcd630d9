#include "platform/fensterverwaltung.h"

#include <stdexcept>

#include "platform/plattform.h"

void Fensterverwaltung::registriere(Fenstername name, Fabrik fabrik) { fabriken_[name] = std::move(fabrik); }

Fenster* Fensterverwaltung::geladen(Fenstername name) const {
    const auto it = geladen_.find(name);
    return it == geladen_.end() ? nullptr : it->second.data();
}

Fenster& Fensterverwaltung::lade(Fenstername name) {
    if (Fenster* fenster = geladen(name)) return *fenster;
    const auto fabrik = fabriken_.find(name);
    if (fabrik == fabriken_.end()) throw std::logic_error("window without a factory");
    Fenster* fenster = fabrik->second();
    geladen_[name] = fenster;
    QObject::connect(fenster, &Fenster::entladen, [this, name, fenster] {
        const auto it = geladen_.find(name);
        if (it != geladen_.end() && it->second == fenster) geladen_.erase(it);
        if (geladen_.empty() && letztes_) letztes_();
    });
    return *fenster;
}

void Fensterverwaltung::zeigeNichtmodal(Fenstername name) { plattform_.zeigeNichtmodal(lade(name)); }

void Fensterverwaltung::zeigeModal(Fenstername name) { plattform_.zeigeModal(lade(name)); }

void Fensterverwaltung::entlade(Fenstername name) {
    if (Fenster* fenster = geladen(name)) plattform_.entlade(*fenster);
}
