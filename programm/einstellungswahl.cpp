/*
 * Converts between the settings state and the settings window's choices: the layout number goes
 * through spielartAus and back, and the catalog name picks the language.
 */
#include "programm/einstellungswahl.h"

#include "programm/catalog.h"

Einstellungswahl wahlAusZustand(const Programmzustand& zustand) {
    Einstellungswahl wahl;
    wahl.tastatur = spielartAus(zustand.Tastatur);
    if (zustand.Catalogdatei == kCatalogEnglisch) wahl.sprache = Wahl::Englisch;
    return wahl;
}

void wahlUebernehmen(const Einstellungswahl& wahl, Programmzustand& zustand) {
    zustand.Tastatur = tastaturwert(wahl.tastatur);
    zustand.Catalogdatei = wahl.sprache == Wahl::Englisch ? kCatalogEnglisch : kCatalogDeutsch;
}
