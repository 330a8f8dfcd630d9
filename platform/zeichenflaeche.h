#pragma once
// A control that the window draws itself: rectangles (with rounded corners),
// filled polygons and text in the window's font at a given pixel size, each
// in its own colour. The desktop asks the window to draw whenever the control
// must be shown anew (neuZeichnen asks for that); the control reports mouse
// presses, the arrow keys without modifiers while it has the focus, and asks
// the window what tooltip a point has. Inside the control, places are its own
// pixels (fractions allowed), as the window's drawing needs them; the control
// itself is placed in twips like every other.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fensterkern.h"
#include "platform/steuerelemente.h"

struct Farbe {
    std::uint8_t rot = 0, gruen = 0, blau = 0;
    bool operator==(const Farbe&) const = default;
};

// The desktop's own colours.
enum class Systemfarbe {
    Schatten,  // the shadow of a button's edge
    Knopf,     // a button's face
    Markierung,  // the selection
    Text,
};

struct Punkt {
    double x = 0, y = 0;
};

// A place on a drawing surface, in its pixels.
struct Flaeche {
    double links = 0, oben = 0, breite = 0, hoehe = 0;

    double rechts() const { return links + breite; }
    double unten() const { return oben + hoehe; }
    Punkt mitte() const { return {links + breite / 2, oben + hoehe / 2}; }
    bool enthaelt(Punkt p) const { return p.x >= links && p.x <= rechts() && p.y >= oben && p.y <= unten(); }
    // Smaller by these amounts on each side (negative: larger).
    Flaeche innen(double waagrecht, double senkrecht) const {
        return {links + waagrecht, oben + senkrecht, breite - 2 * waagrecht, hoehe - 2 * senkrecht};
    }
};

// The line of a shape's border.
struct Linie {
    Farbe farbe;
    double breite = 1;
    bool punktiert = false;
};

enum class Textausrichtung {
    Mitte,       // in the middle of its place, both ways
    LinksMitte,  // at the left edge, in the middle from top to bottom
};

// The measures of the window's font at a pixel size, in the surface's pixels.
struct Schriftmass {
    double hoehe = 0;         // of a line
    double zeichenbreite = 0;  // of an average character
};

class Maler {
public:
    virtual ~Maler() = default;
    virtual Farbe systemfarbe(Systemfarbe farbe) const = 0;
    // A rectangle with corners rounded by `rundung` pixels (0: square): its border, if any, and its fill, if any.
    virtual void rechteck(const Flaeche& flaeche, double rundung, const std::optional<Linie>& rand,
                          const std::optional<Farbe>& fuellung) = 0;
    // A filled polygon without a border.
    virtual void vieleck(const std::vector<Punkt>& ecken, Farbe fuellung) = 0;
    // One line of text in the window's font at `pixel` pixels.
    virtual void text(const Flaeche& platz, Textausrichtung ausrichtung, std::string_view cp1252, int pixel,
                      Farbe farbe) = 0;
};

enum class Pfeiltaste { Links, Rechts, Hoch, Runter };

// What a point of the surface shows when the player rests the mouse on it:
// the text, as long as the mouse stays within `bereich`.
struct Flaechentipp {
    std::string text;
    Flaeche bereich;
};

class Zeichenflaechenkern : public virtual Elementkern {
public:
    // Its size, in its pixels.
    virtual double breite() const = 0;
    virtual double hoehe() const = 0;
    // How many pixels of the screen one of its pixels is (2 at twice the scale on Qt; 1 on Win32).
    virtual double bildschirmpixel() const = 0;
    // Twips per pixel of the surface: what a window needs to place it by what it draws.
    virtual double twipsJePixel() const = 0;
    // The window's font: the width of a text and the measures of a line at a pixel size, and
    // the height of a line at the font's own size.
    virtual double textbreite(std::string_view cp1252, int pixel) const = 0;
    virtual Schriftmass schriftmass(int pixel) const = 0;
    virtual int grundzeilenhoehe() const = 0;
    virtual bool hatFokus() const = 0;
    // Takes the focus by Tab and by a click.
    virtual void setzeFokussierbar(bool fokussierbar) = 0;
    virtual void neuZeichnen() = 0;

    virtual void beimZeichnen(std::function<void(Maler&)> zeichnen) = 0;
    // A mouse button pressed at the point.
    virtual void beiMaus(std::function<void(Punkt)> handlung) = 0;
    virtual void beiPfeil(std::function<void(Pfeiltaste)> handlung) = 0;
    virtual void beiTipp(std::function<std::optional<Flaechentipp>(Punkt)> tipp) = 0;
    // Its size, its scale or its font changed.
    virtual void beiGroesse(std::function<void()> handlung) = 0;
};

class Zeichenflaeche : public Steuerelement {
public:
    explicit Zeichenflaeche(Zeichenflaechenkern& kern) : Steuerelement(kern), kern_(kern) {}
    Zeichenflaechenkern& flaeche() const { return kern_; }

    double breite() const { return kern_.breite(); }
    double hoehe() const { return kern_.hoehe(); }
    double bildschirmpixel() const { return kern_.bildschirmpixel(); }
    double twipsJePixel() const { return kern_.twipsJePixel(); }
    double textbreite(std::string_view cp1252, int pixel) const { return kern_.textbreite(cp1252, pixel); }
    Schriftmass schriftmass(int pixel) const { return kern_.schriftmass(pixel); }
    int grundzeilenhoehe() const { return kern_.grundzeilenhoehe(); }
    bool hatFokus() const { return kern_.hatFokus(); }
    void setzeFokussierbar(bool fokussierbar) { kern_.setzeFokussierbar(fokussierbar); }
    void neuZeichnen() { kern_.neuZeichnen(); }
    void beimZeichnen(std::function<void(Maler&)> zeichnen) { kern_.beimZeichnen(std::move(zeichnen)); }
    void beiMaus(std::function<void(Punkt)> handlung) { kern_.beiMaus(std::move(handlung)); }
    void beiPfeil(std::function<void(Pfeiltaste)> handlung) { kern_.beiPfeil(std::move(handlung)); }
    void beiTipp(std::function<std::optional<Flaechentipp>(Punkt)> tipp) { kern_.beiTipp(std::move(tipp)); }
    void beiGroesse(std::function<void()> handlung) { kern_.beiGroesse(std::move(handlung)); }

private:
    Zeichenflaechenkern& kern_;
};
