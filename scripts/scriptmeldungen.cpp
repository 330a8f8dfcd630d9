/*
 * Builds the message boxes that the script generators show, most from catalog lines and some from
 * fixed texts. bestaetigt runs a Yes/No question and shows the cancel note on any answer but Yes.
 */
#include "scripts/scriptmeldungen.h"

namespace {

// Catalog lines of the script windows' boxes.
constexpr std::size_t kFrage = 39;
constexpr std::size_t kFrageTitel = 40;
constexpr std::size_t kTasteFehlt = 41;
constexpr std::size_t kAbgebrochen = 42;
// Serves as the title of both the cancel note and, when asked for, the missing-key warning.
constexpr std::size_t kAbgebrochenTitel = 43;
constexpr std::size_t kFehlerTitel = 55;
constexpr std::size_t kNamenTitel = 66;
constexpr std::size_t kNamenFehlen = 67;
constexpr std::size_t kRadioeintragFehlt = 72;

}  // namespace

// True only for IDYES; any other result shows abgebrochen and returns false.
bool bestaetigt(Meldungsgeber& melder, const Meldung& frage, const Meldung& abgebrochen) {
    if (melder.melde(frage) == IDYES) return true;
    melder.melde(abgebrochen);
    return false;
}

Meldung generierenFrage(const Programmzustand& zustand) {
    return {zustand.Catalog[kFrage], zustand.Catalog[kFrageTitel], Symbol::Frage, Knoepfe::JaNein};
}

Meldung abgebrochenHinweis(const Programmzustand& zustand) {
    return {zustand.Catalog[kAbgebrochen], zustand.Catalog[kAbgebrochenTitel], Symbol::Information, Knoepfe::OK};
}

Meldung tasteFehltWarnung(const Programmzustand& zustand, bool mitTitel) {
    // The title stays empty unless mitTitel is set; Scriptgenerator passes its art's
    // titelWennTasteFehlt.
    Meldung warnung{zustand.Catalog[kTasteFehlt], std::nullopt, Symbol::Warnung, Knoepfe::OK};
    if (mitTitel) warnung.titel = zustand.Catalog[kAbgebrochenTitel];
    return warnung;
}

// Shown when the radio list position is outside the entries, e.g. -1.
Meldung radioeintragFehltFehler(const Programmzustand& zustand) {
    return {zustand.Catalog[kRadioeintragFehlt], zustand.Catalog[kFehlerTitel], Symbol::Fehler, Knoepfe::OK};
}

Meldung namenFehlenWarnung(const Programmzustand& zustand) {
    return {zustand.Catalog[kNamenFehlen], zustand.Catalog[kNamenTitel], Symbol::Warnung, Knoepfe::OK};
}

// Fixed texts independent of the catalog, used by the name-change generation in place of
// generierenFrage.
Meldung festeGenerierenFrage() {
    return {"Wollen sie wirklich das Skript generieren?", "Skript fertigstellen?", Symbol::Frage, Knoepfe::JaNein};
}

Meldung festerAbgebrochenHinweis() {
    return {"Generierung wurde abgebrochen!", "Abbruch", Symbol::Information, Knoepfe::OK};
}

// Fixed texts as well, with no catalog line behind them.
Meldung chattextFehltWarnung() {
    return {"Sie m\xFC" "ssen schon eine Nachricht eingeben, die sie den anderen Spielern mitteilen wollen",
            "Text fehlt!", Symbol::Warnung, Knoepfe::OK};
}

Meldung chattasteFehltWarnung() {
    return {"Sie m\xFC" "ssen noch eine Taste belegen, mit der sie das Skript ausf\xFC" "hren wollen",
            "Tastenbelegung fehlt", Symbol::Warnung, Knoepfe::OK};
}
