#include "app/fenster/programmstart.h"

#include "app/einstellungen.h"
#include "app/fenster/catalogeinlesen.h"
#include "app/fenster/ersteinrichtung.h"
#include "app/fenster/sprachfenster.h"
#include "app/fenster/startfenster.h"
#include "spiel/spielordner.h"
#include "app/fenster/umgebung.h"

// E.g. title "QuorvelRTCW", major 0, minor 4, revision 0 give "QuorvelRTCW V0.4.0".
std::string titelMitVersion(const Programmwerte& werte) {
    return werte.titel + " V" + std::to_string(werte.major) + "." + std::to_string(werte.minor) + "." +
           std::to_string(werte.revision);
}

// Settings, catalog, texts, game directory and title, or the first run.
// Everything here happens before the start window is visible.
void Startfenster::Programmstart() {
    Umgebung& umgebung = umgebung_;
    const Programmwerte& werte = umgebung.plattform.werte();
    // A readable settings file means a normal start. The title with version is set only on this
    // path; after a first run the constructor's title remains.
    if (Einstellungenlesen(werte.einstellungsordner, umgebung.zustand)) {
        Catalogeinlesen(umgebung);
        Sprache();
        Spielordnervorbereitung(umgebung.zustand, werte.datenordner, umgebung.plattform);
        setzeTitel(titelMitVersion(werte));
        return;
    }
    // The language window must run first, so the catalog read next is the chosen one.
    umgebung.fenster.zeigeModal<Sprachfenster>();
    Catalogeinlesen(umgebung);
    // Ersteinrichtung shows catalog texts, so the catalog must already be in the state.
    Ersteinrichtung(umgebung);
    Sprache();
}
