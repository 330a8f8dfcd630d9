#pragma once
// The keyboard picture of the key-bindings window: every key and mouse button
// labelled with its game name and coloured by how the file binds it. Clicking
// or moving with the arrow keys chooses a key; pointing at one shows what it
// runs. The picture fills the space the window gives it, keys and labels
// alike; it is never made so small that a label would have to be cut or set
// smaller than the screen shows legibly. Drawn on a drawing surface, in its
// pixels.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "belegung/belegungsstand.h"
#include "belegung/tastaturbild.h"
#include "platform/zeichenflaeche.h"

class Tastaturflaeche {
public:
    explicit Tastaturflaeche(Zeichenflaeche& flaeche);
    ~Tastaturflaeche();
    Tastaturflaeche(const Tastaturflaeche&) = delete;
    Tastaturflaeche& operator=(const Tastaturflaeche&) = delete;

    Zeichenflaeche& flaeche() const { return flaeche_; }

    // The names of the fields for the in-game layout; the picture's states come from `stand`.
    void setzeNamen(std::int16_t tastatur, const Tastensymbole& symbole = {});
    void setzeStand(const Belegungsstand* stand);
    // Marks every field whose name is the key; an empty key marks none.
    void waehle(const std::string& taste);

    // What pointing at a key shows.
    std::function<std::string(const std::string& taste)> tipptext;
    // Runs when the player chose a key by the mouse or the arrow keys.
    std::function<void(const std::string& taste)> tasteGewaehlt;

    std::size_t fokusfeld() const { return fokus_; }
    const std::optional<std::string>& name(std::size_t feld) const { return namen_[feld]; }
    Tastenzustand zustand(std::size_t feld) const;
    bool gewaehlt(std::size_t feld) const;
    // Where a field lies on the surface.
    Flaeche feldrechteck(std::size_t feld) const;
    // The pixel size of the field's label (its main line), and whether the
    // label lies whole within the field at that size.
    int schriftgroesse(std::size_t feld) const;
    bool beschriftungPasst(std::size_t feld) const;
    // The smallest label size that the screen shows legibly, in the surface's pixels.
    int kleinsteSchrift() const;
    // The fill colour of a state, also for the legend.
    static Farbe farbe(Tastenzustand zustand);

    // The sizes the window lays the picture out by, in the surface's pixels:
    // a size at which the labels have room, the least size, and the height
    // that a width lets the keys have.
    int wunschbreite() const;
    int mindestbreite() const;
    int mindesthoehe() const;
    int hoeheFuer(int breite) const;

private:
    double einheit() const;    // one key width in pixels, as large as the surface allows
    Punkt ursprung() const;    // the picture's top left corner: it stands at the top, in the middle
    Flaeche feldrechteck(std::size_t feld, double einheit, Punkt ursprung) const;
    // The largest label size up to `hoechstens` at which the field's label fits, if any fits at `mindestens`.
    std::optional<int> passendeSchrift(std::size_t feld, const Flaeche& rechteck, int hoechstens, int mindestens) const;
    // The smallest key width at which every label fits at kleinsteSchrift().
    double kleinsteEinheit() const;
    void berechneSchriften();
    void zeichne(Maler& maler) const;
    void zeichneAufschrift(Maler& maler, std::size_t feld) const;
    std::optional<std::size_t> feldBei(Punkt punkt) const;
    void fokussiere(std::size_t feld);
    void pfeil(Pfeiltaste taste);
    std::optional<Flaechentipp> tipp(Punkt punkt) const;

    Zeichenflaeche& flaeche_;
    std::vector<std::optional<std::string>> namen_;
    std::vector<int> schriften_;  // each field's label size for the present size of the surface
    // The smallest key width, for the smallest legible size it was found for.
    mutable std::optional<std::pair<int, double>> kleinsteEinheit_;
    const Belegungsstand* stand_ = nullptr;
    Spielart art_ = Spielart::OriginalDeutsch;
    std::optional<int> gewaehlt_;  // the chosen key's number in the game
    std::size_t fokus_ = 0;
};
