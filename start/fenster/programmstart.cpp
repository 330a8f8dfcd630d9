#include "start/fenster/programmstart.h"

#include "programm/einstellungen.h"
#include "programm/zusatztexte.h"
#include "grund/aufraeumen.h"
#include "start/fenster/catalogeinlesen.h"
#include "start/fenster/ersteinrichtung.h"
#include "start/fenster/sprachfenster.h"
#include "start/fenster/startfenster.h"
#include "spiel/spielordner.h"
#include "fensterumgebung/umgebung.h"

std::string titelMitVersion(const Programmwerte& werte) {
    return werte.titel + " V" + std::to_string(werte.major) + "." + std::to_string(werte.minor) + "." +
           std::to_string(werte.revision);
}

// Settings, catalog, texts, game directory and title, or the first run.
// Everything here happens before the start window is visible.
void Startfenster::Programmstart() {
    Umgebung& umgebung = umgebung_;
    Plattform& plattform = umgebung.plattform;
    const Programmwerte& werte = plattform.werte();
    // What an interrupted write left beside the settings file is put in order
    // before it is read; the box says so once the language is known.
    const std::vector<Aufraeumschritt> aufgeraeumt = Aufraeumen(werte.einstellungsordner);
    const auto aufgeraeumtMelden = [&] {
        if (!aufgeraeumt.empty()) plattform.melde(aufraeumMeldung(aufgeraeumt, umgebung.zustand.Catalogdatei));
    };
    const Einstellungslesung gelesen = Einstellungenlesen(werte.einstellungsordner, umgebung.zustand);
    if (gelesen) {
        Catalogeinlesen(umgebung);
        Sprache();
        aufgeraeumtMelden();
        Spielordnervorbereitung(umgebung.zustand, werte.datenordner, plattform);
        setzeTitel(titelMitVersion(werte));
        return;
    }
    if (gelesen.beschaedigt)
        plattform.melde(beschaedigtMeldung(Dateipfad(programmdatei(werte.einstellungsordner, kEinstellungsdatei)).name(),
                                           *gelesen.beschaedigt, umgebung.zustand.Catalogdatei));
    umgebung.fenster.zeigeModal<Sprachfenster>();
    Catalogeinlesen(umgebung);
    aufgeraeumtMelden();
    Ersteinrichtung(umgebung);
    Sprache();
}
