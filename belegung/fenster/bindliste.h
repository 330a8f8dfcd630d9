#pragma once
// The list beside the picture: every key bound at the game's start, with what
// it runs, who wrote it and where. Its cells are asked for as the list shows
// them, so that a file of any number of lines shows without a row per line
// being built.
#include <memory>
#include <string>
#include <string_view>

#include "belegung/belegungsstand.h"

class Bindliste {
public:
    enum Spalte { Taste, Befehl, Herkunft, kSpalten };

    explicit Bindliste(std::string_view catalogdatei) : catalogdatei_(catalogdatei) {}

    void setzeStand(std::shared_ptr<const Belegungsstand> stand) { stand_ = std::move(stand); }
    const Bindeintrag& eintrag(int zeile) const { return stand_->eintraege[static_cast<std::size_t>(zeile)]; }

    int zeilen() const;
    std::string zelle(int zeile, int spalte) const;
    // The command's whole text, as far as a tooltip shows it; the other columns have none.
    std::string tipp(int zeile, int spalte) const;
    std::string titel(int spalte) const;

private:
    std::string catalogdatei_;
    std::shared_ptr<const Belegungsstand> stand_;
};
