/*
 * Loads the active catalog, and either switches the platform's language to it or shows a fixed
 * error and ends the program.
 */
#include "start/fenster/catalogeinlesen.h"

#include "programm/catalog.h"
#include "fensterumgebung/umgebung.h"

void Catalogeinlesen(Umgebung& umgebung) {
    const auto pfad = catalogpfad(umgebung.plattform.werte().datenordner, umgebung.zustand.Catalogdatei);
    if (catalogLesen(pfad, umgebung.zustand.Catalog)) {
        umgebung.plattform.setzeSprache(catalogsprache(umgebung.zustand.Catalogdatei));
        return;
    }
    // The texts are fixed constants, because the catalog that would translate them could not be
    // read.
    umgebung.plattform.melde(
        {std::string(kCatalogFehlerText), std::string(kCatalogFehlerTitel), Symbol::Fehler, Knoepfe::OK});
    umgebung.plattform.beenden();
}
