#pragma once
// A drop-down list without typing: its entries, in the order they were added,
// and the selected one (-1 for none). Its text is the selected entry.
#include <functional>
#include <string>
#include <string_view>

#include "platform/fensterkern.h"
#include "platform/steuerelemente.h"

class Auswahllistenkern : public virtual Elementkern {
public:
    // Adds an entry at the end; the selection stays as it is (none at first).
    virtual void fuegeHinzu(std::string_view cp1252) = 0;
    // Removes every entry: none is selected.
    virtual void leere() = 0;
    virtual int anzahl() const = 0;
    virtual std::string eintrag(int index) const = 0;
    // -1 or an index past the entries selects none. Runs no handler.
    virtual void setzeAuswahl(int index) = 0;
    virtual int auswahl() const = 0;
    // Runs after the player changed the selection (by the mouse or the keys).
    virtual void beiAuswahl(std::function<void()> handlung) = 0;
};

class Auswahlliste : public Steuerelement {
public:
    explicit Auswahlliste(Elementkern& kern)
        : Steuerelement(kern), liste_(dynamic_cast<Auswahllistenkern&>(kern)) {}

    void fuegeHinzu(std::string_view cp1252) { liste_.fuegeHinzu(cp1252); }
    void leere() { liste_.leere(); }
    int anzahl() const { return liste_.anzahl(); }
    std::string eintrag(int index) const { return liste_.eintrag(index); }
    void setzeAuswahl(int index) { liste_.setzeAuswahl(index); }
    int auswahl() const { return liste_.auswahl(); }
    // The selected entry; empty for none.
    std::string text() const { return liste_.text(); }
    void beiAuswahl(std::function<void()> handlung) { liste_.beiAuswahl(std::move(handlung)); }

private:
    Auswahllistenkern& liste_;
};
