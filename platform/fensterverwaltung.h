#pragma once
// Every window exists at most once and is addressed by its class. Showing a
// window that is not loaded builds it (its load step runs); showing a loaded
// one only brings it forward with its state. The program ends when its last
// window is unloaded. Which classes there are, and what builds each, the
// program registers; this layer names none of them.
#include <functional>
#include <map>
#include <typeindex>
#include <typeinfo>

#include "platform/fenster.h"

class Fensterverwaltung {
public:
    using Fabrik = std::function<Fenster*()>;

    explicit Fensterverwaltung(Plattform& plattform) : plattform_(plattform) {}

    void registriere(std::type_index typ, Fabrik fabrik);

    // The loaded window of that class, built (load step run) when it was not loaded.
    Fenster& lade(std::type_index typ);
    Fenster* geladen(std::type_index typ) const;  // nullptr when not loaded

    void zeigeNichtmodal(std::type_index typ);
    void zeigeModal(std::type_index typ);
    void entlade(std::type_index typ);  // a window that is not loaded is left alone

    template <class F>
    F& lade() {
        return static_cast<F&>(lade(typeid(F)));
    }
    template <class F>
    F* geladen() const {
        return static_cast<F*>(geladen(typeid(F)));
    }
    template <class F>
    void zeigeNichtmodal() {
        zeigeNichtmodal(typeid(F));
    }
    template <class F>
    void zeigeModal() {
        zeigeModal(typeid(F));
    }
    template <class F>
    void entlade() {
        entlade(typeid(F));
    }

    // Called when the last window is gone; the program then ends.
    void beiLetztemFenster(std::function<void()> handlung) { letztes_ = std::move(handlung); }

private:
    Plattform& plattform_;
    std::map<std::type_index, Fabrik> fabriken_;
    std::map<std::type_index, Fensterwache> geladen_;
    std::function<void()> letztes_;
};
