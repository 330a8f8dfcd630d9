/*
 * Runs the first setup. An information box comes first, then the player picks the game folder;
 * cancelling shows an error box and calls beenden. Otherwise the state takes the folder and the
 * layout found for it, the settings file is written and the folder is prepared.
 */
#include "start/fenster/ersteinrichtung.h"

#include "programm/einstellungen.h"
#include "spiel/spielordner.h"
#include "programm/zusatztexte.h"
#include "start/fenster/spielordnerwahl.h"
#include "fensterumgebung/umgebung.h"

void Ersteinrichtung(Umgebung& umgebung) {
    Programmzustand& zustand = umgebung.zustand;
    Plattform& plattform = umgebung.plattform;
    zustand.Spielpfad = std::string(kNichts);
    plattform.melde({zustand.Catalog[52], zustand.Catalog[53], Symbol::Information, Knoepfe::OK});
    const std::optional<std::string> spielpfad = Spielordnerwaehlen(umgebung);
    if (!spielpfad) {
        plattform.melde({zustand.Catalog[54], zustand.Catalog[55], Symbol::Fehler, Knoepfe::OK});
        plattform.beenden();
    }
    zustand.Spielpfad = *spielpfad;
    zustand.Tastatur = Spieltastatur(umgebung, zustand.Spielpfad);
    // A failed write only brings up a box; the folder is still prepared after it.
    if (auto fehler = Einstellungenschreiben(plattform.werte().einstellungsordner, zustand.Spielpfad,
                                             std::to_string(zustand.Tastatur), zustand.Catalogdatei))
        plattform.melde(schreibfehlerMeldung(*fehler, zustand.Catalogdatei));
    Spielordnervorbereitung(zustand, plattform.werte().datenordner, plattform);
}
