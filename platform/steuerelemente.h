#pragma once
// The controls a window holds, as the window's code sees them: each one is
// its desktop's control (Elementkern) under the name of its kind. A window
// makes them through Fenster, which keeps them as long as it lives. A kind
// with operations of its own has a header of its own (platform/textfeld.h).
#include <functional>
#include <string>
#include <string_view>

#include "platform/fensterkern.h"

class Steuerelement {
public:
    explicit Steuerelement(Elementkern& kern) : kern_(kern) {}
    virtual ~Steuerelement() = default;
    Steuerelement(const Steuerelement&) = delete;
    Steuerelement& operator=(const Steuerelement&) = delete;

    void platziere(const Rechteck& twips) { kern_.platziere(twips); }
    void setzeTipp(std::string_view cp1252) { kern_.setzeTipp(cp1252); }
    std::string tipp() const { return kern_.tipp(); }
    void setzeAktiv(bool aktiv) { kern_.setzeAktiv(aktiv); }
    bool aktiv() const { return kern_.aktiv(); }
    void setzeZeiger(Mauszeiger zeiger) { kern_.setzeZeiger(zeiger); }
    void fokussiere() { kern_.fokussiere(); }
    void setzeSchrift(std::string_view familie, double punkte, bool fett = false) {
        kern_.setzeSchrift(familie, punkte, fett);
    }

    Elementkern& kern() const { return kern_; }

private:
    Elementkern& kern_;
};

// A control with a caption (or, for a text box, its text).
class Beschrifteteselement : public Steuerelement {
public:
    using Steuerelement::Steuerelement;
    void setzeText(std::string_view cp1252) { kern().setzeText(cp1252); }
    std::string text() const { return kern().text(); }
};

class Knopf : public Beschrifteteselement {
public:
    using Beschrifteteselement::Beschrifteteselement;
    void klicke() { kern().klicke(); }
    void beiKlick(std::function<void()> handlung) { kern().beiKlick(std::move(handlung)); }
};

// An option button or a check box: a caption and a mark.
class Wahlelement : public Beschrifteteselement {
public:
    using Beschrifteteselement::Beschrifteteselement;
    void setzeGewaehlt(bool gewaehlt) { kern().setzeGewaehlt(gewaehlt); }
    bool gewaehlt() const { return kern().gewaehlt(); }
    void klicke() { kern().klicke(); }
    void beiKlick(std::function<void()> handlung) { kern().beiKlick(std::move(handlung)); }
};

class Optionsknopf : public Wahlelement {
public:
    using Wahlelement::Wahlelement;
};

class Kontrollkaestchen : public Wahlelement {
public:
    using Wahlelement::Wahlelement;
};

class Beschriftung : public Beschrifteteselement {
public:
    using Beschrifteteselement::Beschrifteteselement;
};

// A frame: its caption, and the controls made in it.
class Rahmen : public Beschrifteteselement {
public:
    using Beschrifteteselement::Beschrifteteselement;
};
