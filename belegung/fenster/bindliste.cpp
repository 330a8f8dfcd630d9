/*
 * Builds the list's cells on demand from the shared bind state: a row number indexes its entries,
 * each column's text is made only when asked, and the titles come from the catalog's texts.
 */
#include "belegung/fenster/bindliste.h"

#include <algorithm>
#include <climits>

#include "programm/zusatztexte.h"

namespace {

// A bound text of any length shows this much in its row; the tooltip has all.
constexpr std::size_t kZeilenlaenge = 300;

}  // namespace

// Without a state the list is empty; a count beyond int's range is clamped to INT_MAX so that row
// numbers stay ints.
int Bindliste::zeilen() const {
    if (!stand_) return 0;
    return static_cast<int>(std::min<std::size_t>(stand_->eintraege.size(), INT_MAX));
}

std::string Bindliste::zelle(int zeile, int spalte) const {
    const Bindeintrag& e = eintrag(zeile);
    switch (spalte) {
        case Taste: return e.name;
        case Befehl: return std::string(std::string_view(e.befehl).substr(0, kZeilenlaenge));
        case Herkunft:
            return zusatztext(e.eigen ? Zusatztext::BelegungVonProgramm : Zusatztext::BelegungVonSpiel, catalogdatei_) +
                   " \x96 " + ortstext(e.ort, catalogdatei_);
        default: return {};
    }
}

std::string Bindliste::tipp(int zeile, int spalte) const {
    if (spalte != Befehl) return {};
    return std::string(std::string_view(eintrag(zeile).befehl).substr(0, 4096));
}

std::string Bindliste::titel(int spalte) const {
    const Zusatztext texte[] = {Zusatztext::BelegungSpalteTaste, Zusatztext::BelegungSpalteBefehl,
                                Zusatztext::BelegungSpalteHerkunft};
    return zusatztext(texte[spalte], catalogdatei_);
}
