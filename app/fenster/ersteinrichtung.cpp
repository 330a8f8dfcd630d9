/*
 * Runs the first start: the player picks the game's autoexec.cfg in the directory window. Without
 * a pick the program ends. Otherwise the keyboard layout comes from the system, the settings file
 * is written and the game folder is prepared. It uses catalog entries 52 to 55, so the catalog
 * must be loaded first.
 */
#include "app/fenster/ersteinrichtung.h"

#include "app/einstellungen.h"
#include "spiel/spielordner.h"
#include "app/tastaturvorgabe.h"
#include "app/zusatztexte.h"
#include "app/fenster/umgebung.h"

void Ersteinrichtung(Umgebung& umgebung) {
    Programmzustand& zustand = umgebung.zustand;
    Plattform& plattform = umgebung.plattform;
    // Resets the path to the kNichts marker, so the check below can tell that the directory window
    // closed without a pick.
    zustand.Spielpfad = std::string(kNichts);
    plattform.melde({zustand.Catalog[52], zustand.Catalog[53], Symbol::Information, Knoepfe::OK});
    umgebung.fenster.zeigeModal(Fenstername::verzeichnis);
    if (zustand.Spielpfad == kNichts) {
        plattform.melde({zustand.Catalog[54], zustand.Catalog[55], Symbol::Fehler, Knoepfe::OK});
        plattform.beenden();
    }
    zustand.Tastatur = Tastaturvorgabe(plattform.tastaturlayout());
    // Stores the layout as a plain number, e.g. "1".
    if (auto fehler = Einstellungenschreiben(plattform.werte().einstellungsordner, zustand.Spielpfad,
                                             std::to_string(zustand.Tastatur), zustand.Catalogdatei))
        plattform.melde(schreibfehlerMeldung(*fehler, zustand.Catalogdatei));
    Spielordnervorbereitung(zustand, plattform.werte().datenordner, plattform);
}
