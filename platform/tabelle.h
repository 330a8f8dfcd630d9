#pragma once
// A list of rows and columns of text with a header, one row selected at a
// time. Its rows are asked for when they are shown, so that a list of any
// length costs no control per row: the window gives the number of rows and
// the text of each cell (and the tooltip of a cell, if any).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fensterkern.h"
#include "platform/steuerelemente.h"

struct Tabellenspalte {
    std::string titel;
    int breite = 0;  // twips; 0: the column takes what the others leave of the list's width
};

class Tabellenkern : public virtual Elementkern {
public:
    virtual void setzeSpalten(const std::vector<Tabellenspalte>& spalten) = 0;
    virtual void setzeSpaltenbreite(int spalte, int twips) = 0;
    // The number of rows; the cells are asked for through `zelle` and `tipp`
    // (an empty tooltip: none) as they are shown. The selection goes.
    virtual void setzeInhalt(int zeilen, std::function<std::string(int zeile, int spalte)> zelle,
                             std::function<std::string(int zeile, int spalte)> tipp) = 0;
    virtual int zeilen() const = 0;
    // Selects the row (-1: none) without scrolling.
    virtual void waehleZeile(int zeile) = 0;
    virtual int gewaehlteZeile() const = 0;
    // Scrolls the row into view.
    virtual void zeigeZeile(int zeile) = 0;
    // Runs when the selected row changed, by the player or by the program (-1: none).
    virtual void beiAuswahl(std::function<void(int zeile)> handlung) = 0;
    // The height of a row and the width of a text in the list's font, in twips.
    virtual int zeilenhoehe() const = 0;
    virtual int textbreite(std::string_view cp1252) const = 0;
    virtual int zeichenbreite() const = 0;  // of an average character
};

class Tabelle : public Steuerelement {
public:
    explicit Tabelle(Tabellenkern& kern) : Steuerelement(kern), kern_(kern) {}

    void setzeSpalten(const std::vector<Tabellenspalte>& spalten) { kern_.setzeSpalten(spalten); }
    void setzeSpaltenbreite(int spalte, int twips) { kern_.setzeSpaltenbreite(spalte, twips); }
    void setzeInhalt(int zeilen, std::function<std::string(int, int)> zelle, std::function<std::string(int, int)> tipp) {
        kern_.setzeInhalt(zeilen, std::move(zelle), std::move(tipp));
    }
    int zeilen() const { return kern_.zeilen(); }
    void waehleZeile(int zeile) { kern_.waehleZeile(zeile); }
    int gewaehlteZeile() const { return kern_.gewaehlteZeile(); }
    void zeigeZeile(int zeile) { kern_.zeigeZeile(zeile); }
    void beiAuswahl(std::function<void(int)> handlung) { kern_.beiAuswahl(std::move(handlung)); }
    int zeilenhoehe() const { return kern_.zeilenhoehe(); }
    int textbreite(std::string_view cp1252) const { return kern_.textbreite(cp1252); }
    int zeichenbreite() const { return kern_.zeichenbreite(); }

private:
    Tabellenkern& kern_;
};
