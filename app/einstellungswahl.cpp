/*
 * Converts the stored layout number and catalog name into the window's two options, and back.
 */
#include "app/einstellungswahl.h"

#include "app/catalog.h"

Einstellungswahl wahlAusZustand(const Programmzustand& zustand) {
    Einstellungswahl wahl;
    if (zustand.Tastatur == 1) wahl.tastatur = Wahl::Englisch;
    // This is an exact comparison, so a name in different case keeps German.
    if (zustand.Catalogdatei == kCatalogEnglisch) wahl.sprache = Wahl::Englisch;
    return wahl;
}

void wahlUebernehmen(const Einstellungswahl& wahl, Programmzustand& zustand) {
    zustand.Tastatur = wahl.tastatur == Wahl::Englisch ? 1 : 0;
    zustand.Catalogdatei = wahl.sprache == Wahl::Englisch ? kCatalogEnglisch : kCatalogDeutsch;
}
