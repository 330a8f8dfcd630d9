/*
 * Draws the keyboard and mouse on a surface, each key filled with the colour of its state in the
 * bind state, and lets the user choose a key by mouse or arrow keys. All geometry is in key
 * widths: einheit scales the fixed layout to the surface, feldrechteck places each field, and
 * berechneSchriften picks each label's size again whenever the names or the surface size change.
 * kleinsteEinheit finds the smallest scale at which every label still fits at the smallest legible
 * size, and the picture's least and wished sizes follow from it. A chosen key is kept as a
 * Spieltaste, so every field whose name gives the same Spieltaste is marked with it.
 */
#include "belegung/fenster/tastaturflaeche.h"

#include <algorithm>
#include <cmath>

#include "belegung/tastenaufschrift.h"
#include "spiel/spieltasten.h"

namespace {

// The whole picture adds this margin on each side, so its size in key widths is the layout's size
// plus twice the margin.
constexpr double kRand = 0.25;  // around the picture, in key widths
constexpr double kGesamtbreite = kBildbreite + 2 * kRand;
constexpr double kGesamthoehe = kBildhoehe + 2 * kRand;
// No label is set smaller than this many pixels of the screen; at twice the
// scale that is half as many of the surface's pixels.
constexpr double kLesbar = 9;
// The small first line (the keypad's "KP") beside the main line.
constexpr double kVorsatzAnteil = 0.75;
// How large labels are set where the key has room: a share of the key width.
constexpr double kSchriftAnteil = 0.36;

constexpr Farbe kRahmen{0x60, 0x60, 0x60};
constexpr Farbe kSchrift{0x10, 0x10, 0x10};

// An arrow is as long as this share of its line's size.
double pfeillaenge(int pixel) { return pixel * 0.8; }

// Sizes of one label at one font size, in surface pixels; the prefix fields stay zero when there
// is no prefix.
struct Aufschriftmasse {
    int vorsatzPixel = 0;
    double vorsatzBreite = 0, vorsatzHoehe = 0;
    double breite = 0, hoehe = 0;  // the main line: text and arrow
};

// The main line's width is the text, plus the arrow when there is one, plus a gap of 0.4 character
// widths only when both exist. The prefix is 0.75 of the main size but never below kleinste: at
// pixel 12 it is 9, at pixel 10 it is lround(7.5) = 8, raised to 9 when kleinste is 9.
Aufschriftmasse masse(const Tastenaufschrift& a, const Zeichenflaeche& flaeche, int pixel, int kleinste) {
    Aufschriftmasse m;
    const Schriftmass haupt = flaeche.schriftmass(pixel);
    m.breite = a.text.empty() ? 0 : flaeche.textbreite(a.text, pixel);
    if (a.pfeil) m.breite += pfeillaenge(pixel) + (a.text.empty() ? 0 : haupt.zeichenbreite * 0.4);
    m.hoehe = haupt.hoehe;
    if (!a.vorsatz.empty()) {
        m.vorsatzPixel = std::max(kleinste, static_cast<int>(std::lround(pixel * kVorsatzAnteil)));
        m.vorsatzBreite = flaeche.textbreite(a.vorsatz, m.vorsatzPixel);
        m.vorsatzHoehe = flaeche.schriftmass(m.vorsatzPixel).hoehe;
    }
    return m;
}

// The room for the label inside a key.
Flaeche innen(const Flaeche& feld) { return feld.innen(2, 1); }

// A filled arrow in a square, pointing in the direction: drawn pointing up,
// then turned about the square's middle.
void zeichnePfeil(Maler& maler, const Flaeche& quadrat, Richtung richtung, Farbe farbe) {
    // The seven corners of an upward arrow in an a-by-a square: the tip at the top middle, the
    // head's wings at half height, the shaft from 0.34 to 0.66 of the width down to the bottom.
    const double a = quadrat.breite;
    const Punkt oben[] = {{a / 2, 0},        {a, a * 0.5},  {a * 0.66, a * 0.5}, {a * 0.66, a},
                          {a * 0.34, a},     {a * 0.34, a * 0.5}, {0, a * 0.5}};
    const Punkt mitte = quadrat.mitte();
    std::vector<Punkt> ecken;
    for (const Punkt& p : oben) {
        const double x = p.x - a / 2, y = p.y - a / 2;  // from the middle
        Punkt gedreht{x, y};
        // Turns by quarter turns in screen coordinates, where y grows downward: the tip (0, -a/2)
        // becomes (a/2, 0) for Rechts, (0, a/2) for Runter and (-a/2, 0) for Links.
        switch (richtung) {
            case Richtung::Hoch: break;
            case Richtung::Rechts: gedreht = {-y, x}; break;
            case Richtung::Runter: gedreht = {-x, -y}; break;
            case Richtung::Links: gedreht = {y, -x}; break;
        }
        ecken.push_back({mitte.x + gedreht.x, mitte.y + gedreht.y});
    }
    maler.vieleck(ecken, farbe);
}

}  // namespace

// The surface's callbacks all capture this, so they are set here and cleared in the destructor.
// setzeNamen(0) fills namen_ and schriften_ before the first draw or click can index them.
Tastaturflaeche::Tastaturflaeche(Zeichenflaeche& flaeche) : flaeche_(flaeche) {
    flaeche_.setzeFokussierbar(true);
    flaeche_.beimZeichnen([this](Maler& maler) { zeichne(maler); });
    flaeche_.beiMaus([this](Punkt punkt) {
        if (const auto feld = feldBei(punkt)) fokussiere(*feld);
    });
    flaeche_.beiPfeil([this](Pfeiltaste taste) { pfeil(taste); });
    flaeche_.beiTipp([this](Punkt punkt) { return tipp(punkt); });
    flaeche_.beiGroesse([this] { berechneSchriften(); });
    setzeNamen(0);
}

Tastaturflaeche::~Tastaturflaeche() {
    // The surface may outlive the picture for a moment: it draws nothing more.
    flaeche_.beimZeichnen({});
    flaeche_.beiMaus({});
    flaeche_.beiPfeil({});
    flaeche_.beiTipp({});
    flaeche_.beiGroesse({});
}

// namen_ stays in the order of Tastaturfelder(), so a field's index is the same in both. New names
// change label widths, so the cached smallest unit is dropped before the sizes are computed again.
void Tastaturflaeche::setzeNamen(std::int16_t tastatur, const Tastensymbole& symbole) {
    art_ = spielartAus(tastatur);
    namen_.clear();
    for (const Tastenfeld& feld : Tastaturfelder()) namen_.push_back(Feldname(tastatur, feld, symbole));
    kleinsteEinheit_.reset();
    berechneSchriften();
    flaeche_.neuZeichnen();
}

void Tastaturflaeche::setzeStand(const Belegungsstand* stand) {
    stand_ = stand;
    flaeche_.neuZeichnen();
}

// The focus moves only when the focused field is not already one of the chosen key's fields;
// otherwise it stays where the user put it.
void Tastaturflaeche::waehle(const std::string& taste) {
    gewaehlt_ = Spieltaste(art_, taste);
    // The focus follows a key chosen elsewhere when the picture has it.
    if (!gewaehlt(fokus_))
        for (std::size_t i = 0; i < namen_.size(); ++i)
            if (gewaehlt(i)) {
                fokus_ = i;
                break;
            }
    flaeche_.neuZeichnen();
}

// A field without a name is always OhneName; before any state is set, every named key counts as
// Frei.
Tastenzustand Tastaturflaeche::zustand(std::size_t feld) const {
    if (!namen_[feld]) return Tastenzustand::OhneName;
    return stand_ ? stand_->zustand(*namen_[feld]) : Tastenzustand::Frei;
}

bool Tastaturflaeche::gewaehlt(std::size_t feld) const {
    return gewaehlt_ && namen_[feld] && Spieltaste(art_, *namen_[feld]) == gewaehlt_;
}

Farbe Tastaturflaeche::farbe(Tastenzustand zustand) {
    switch (zustand) {
        case Tastenzustand::OhneName: return {0x9a, 0x9a, 0x9a};
        case Tastenzustand::Frei: return {0xfa, 0xfa, 0xfa};
        case Tastenzustand::Spiel: return {0x9c, 0xc3, 0xf0};
        case Tastenzustand::Programm: return {0x8f, 0xd6, 0x8a};
        case Tastenzustand::Mehrfach: return {0xf2, 0x9a, 0x4e};
    }
    return {};
}

// Takes the smaller of the two fits, so the picture keeps its aspect ratio; ursprung centres it
// horizontally and keeps it at the top.
double Tastaturflaeche::einheit() const {
    return std::min(flaeche_.breite() / kGesamtbreite, flaeche_.hoehe() / kGesamthoehe);
}

Punkt Tastaturflaeche::ursprung() const { return {(flaeche_.breite() - kGesamtbreite * einheit()) / 2, 0}; }

// At 2 screen pixels per surface pixel this gives ceil(4.5) = 5. Values below 1 count as 1, which
// gives 9.
int Tastaturflaeche::kleinsteSchrift() const {
    return static_cast<int>(std::ceil(kLesbar / std::max(1.0, flaeche_.bildschirmpixel())));
}

// The key width is at least 24 pixels, 2.3 base line heights, or 1.2 times the smallest unit,
// whichever is largest.
int Tastaturflaeche::wunschbreite() const {
    // Somewhat larger than the smallest: the labels have room at their size.
    const double e = std::max({24.0, flaeche_.grundzeilenhoehe() * 2.3, kleinsteEinheit() * 1.2});
    return static_cast<int>(std::ceil(kGesamtbreite * e));
}

int Tastaturflaeche::mindestbreite() const { return static_cast<int>(std::ceil(kGesamtbreite * kleinsteEinheit())); }

int Tastaturflaeche::mindesthoehe() const { return static_cast<int>(std::ceil(kGesamthoehe * kleinsteEinheit())); }

int Tastaturflaeche::hoeheFuer(int breite) const {
    return static_cast<int>(std::ceil(breite / kGesamtbreite * kGesamthoehe));
}

Flaeche Tastaturflaeche::feldrechteck(std::size_t feld) const { return feldrechteck(feld, einheit(), ursprung()); }

// The gap between keys is 6% of a key width but at least one pixel, half of it on each side. At e
// = 40 the gap is 2.4, so a key one unit wide is 37.6 pixels.
Flaeche Tastaturflaeche::feldrechteck(std::size_t feld, double e, Punkt ursprung) const {
    const Tastenfeld& f = Tastaturfelder()[feld];
    const double abstand = std::max(1.0, e * 0.06);
    return {ursprung.x + (f.x + kRand) * e + abstand / 2, ursprung.y + (f.y + kRand) * e + abstand / 2,
            f.breite * e - abstand, f.hoehe * e - abstand};
}

// Tries sizes from hoechstens down to mindestens and returns the first whose prefix and main line
// both fit inside the key. A field without a name needs no label and fits at mindestens; nullopt
// means even mindestens does not fit.
std::optional<int> Tastaturflaeche::passendeSchrift(std::size_t feld, const Flaeche& rechteck, int hoechstens,
                                                    int mindestens) const {
    if (!namen_[feld]) return mindestens;
    const Tastenaufschrift a = aufschrift(*namen_[feld]);
    const Flaeche platz = innen(rechteck);
    for (int pixel = hoechstens; pixel >= mindestens; --pixel) {
        const Aufschriftmasse m = masse(a, flaeche_, pixel, kleinsteSchrift());
        if (std::max(m.breite, m.vorsatzBreite) <= platz.breite && m.hoehe + m.vorsatzHoehe <= platz.hoehe)
            return pixel;
    }
    return std::nullopt;
}

// The result depends on the smallest legible size, which changes with the screen, so the cache is
// kept only for the size it was computed at.
double Tastaturflaeche::kleinsteEinheit() const {
    const int kleinste = kleinsteSchrift();
    if (kleinsteEinheit_ && kleinsteEinheit_->first == kleinste) return kleinsteEinheit_->second;
    // The smallest key width, in steps of half a pixel, at which every label
    // fits at the smallest legible size.
    double e = 8;
    // If no width below 400 fits every label, the search stops at 400 and returns that.
    for (bool alle = false; !alle && e < 400; e += 0.5) {
        alle = true;
        for (std::size_t i = 0; i < namen_.size() && alle; ++i)
            alle = passendeSchrift(i, feldrechteck(i, e, {}), kleinste, kleinste).has_value();
        if (alle) break;
    }
    kleinsteEinheit_ = {kleinste, e};
    return e;
}

void Tastaturflaeche::berechneSchriften() {
    // Each label as large as its key allows, up to a share of the key width;
    // never below the smallest legible size.
    const int kleinste = kleinsteSchrift();
    // At a key width of 40 pixels the largest size is lround(14.4) = 14. It never falls below the
    // legible minimum.
    const int hoechstens = std::max(kleinste, static_cast<int>(std::lround(einheit() * kSchriftAnteil)));
    schriften_.assign(namen_.size(), kleinste);
    for (std::size_t i = 0; i < namen_.size(); ++i)
        schriften_[i] = passendeSchrift(i, feldrechteck(i), hoechstens, kleinste).value_or(kleinste);
}

int Tastaturflaeche::schriftgroesse(std::size_t feld) const { return schriften_[feld]; }

// False exactly for the keys where berechneSchriften fell back to the smallest size without a fit.
bool Tastaturflaeche::beschriftungPasst(std::size_t feld) const {
    return passendeSchrift(feld, feldrechteck(feld), schriften_[feld], schriften_[feld]).has_value();
}

// Returns the first field whose rectangle holds the point; the gaps between keys give nullopt.
std::optional<std::size_t> Tastaturflaeche::feldBei(Punkt punkt) const {
    for (std::size_t i = 0; i < namen_.size(); ++i)
        if (feldrechteck(i).enthaelt(punkt)) return i;
    return std::nullopt;
}

void Tastaturflaeche::zeichne(Maler& maler) const {
    const double e = einheit();

    // The mouse's body behind its buttons.
    const Punkt o = ursprung();
    // The body is drawn first so the keys paint over it, and it reaches 0.15 key widths past the
    // mouse's fields on each side.
    const Flaeche koerper{o.x + (kMauslinks + kRand - 0.15) * e, o.y + (1.5 + kRand - 0.15) * e, (4.75 + 0.3) * e,
                          (4.75 + 0.3) * e};
    maler.rechteck(koerper, e * 0.6, Linie{maler.systemfarbe(Systemfarbe::Schatten)},
                   maler.systemfarbe(Systemfarbe::Knopf));

    const bool fokus = flaeche_.hatFokus();
    for (std::size_t i = 0; i < namen_.size(); ++i) {
        const Flaeche r = feldrechteck(i);
        const bool markiert = gewaehlt(i);
        // The chosen key's border uses the highlight colour and a thicker line: at least 2 pixels,
        // or a tenth of a key width.
        maler.rechteck(r, e * 0.12,
                       Linie{markiert ? maler.systemfarbe(Systemfarbe::Markierung) : kRahmen,
                             markiert ? std::max(2.0, e * 0.1) : 1.0},
                       farbe(zustand(i)));
        // The focus frame is drawn only while the surface has the keyboard focus.
        if (fokus && i == fokus_)
            maler.rechteck(r.innen(3, 3), e * 0.1, Linie{maler.systemfarbe(Systemfarbe::Text), 1, true}, std::nullopt);
        if (namen_[i]) zeichneAufschrift(maler, i);
    }
}

void Tastaturflaeche::zeichneAufschrift(Maler& maler, std::size_t feld) const {
    // The label stands in the middle of its key: the prefix small above the
    // main line, whose arrow follows its text.
    const Tastenaufschrift a = aufschrift(*namen_[feld]);
    const int pixel = schriften_[feld];
    const Aufschriftmasse m = masse(a, flaeche_, pixel, kleinsteSchrift());
    const Flaeche platz = innen(feldrechteck(feld));
    // Centres the prefix and main line together as one block in the middle of the key.
    double oben = platz.mitte().y - (m.vorsatzHoehe + m.hoehe) / 2;
    if (!a.vorsatz.empty()) {
        maler.text({platz.links, oben, platz.breite, m.vorsatzHoehe}, Textausrichtung::Mitte, a.vorsatz,
                   m.vorsatzPixel, kSchrift);
        oben += m.vorsatzHoehe;
    }
    // The main line is centred by its measured width, and the arrow sits at its right end in a
    // square as wide as the arrow is long.
    const Flaeche zeile{platz.mitte().x - m.breite / 2, oben, m.breite, m.hoehe};
    maler.text(zeile, Textausrichtung::LinksMitte, a.text, pixel, kSchrift);
    if (a.pfeil) {
        const double laenge = pfeillaenge(pixel);
        zeichnePfeil(maler, {zeile.rechts() - laenge, zeile.mitte().y - laenge / 2, laenge, laenge}, *a.pfeil,
                     kSchrift);
    }
}

// A field without a name takes the focus but leaves the chosen key and the callback untouched.
void Tastaturflaeche::fokussiere(std::size_t feld) {
    fokus_ = feld;
    if (namen_[feld]) {
        gewaehlt_ = Spieltaste(art_, *namen_[feld]);
        if (tasteGewaehlt) tasteGewaehlt(*namen_[feld]);
    }
    flaeche_.neuZeichnen();
}

void Tastaturflaeche::pfeil(Pfeiltaste taste) {
    const Richtung richtung = taste == Pfeiltaste::Links    ? Richtung::Links
                              : taste == Pfeiltaste::Rechts ? Richtung::Rechts
                              : taste == Pfeiltaste::Hoch   ? Richtung::Hoch
                                                            : Richtung::Runter;
    // Nachbarfeld decides which field is next in the given direction from the focused one.
    fokussiere(Nachbarfeld(fokus_, richtung));
}

std::optional<Flaechentipp> Tastaturflaeche::tipp(Punkt punkt) const {
    const auto feld = feldBei(punkt);
    // No tooltip is shown over a gap, over a key without a name, or when no text callback is set;
    // the tooltip's area is the whole key.
    if (!feld || !namen_[*feld] || !tipptext) return std::nullopt;
    return Flaechentipp{tipptext(*namen_[*feld]), feldrechteck(*feld)};
}
