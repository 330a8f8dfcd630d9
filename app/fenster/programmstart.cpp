#include "app/fenster/programmstart.h"

#include "app/einstellungen.h"
#include "app/fenster/catalogeinlesen.h"
#include "app/fenster/ersteinrichtung.h"
#include "app/fenster/startfenster.h"
#include "app/spielordner.h"
#include "platform/umgebung.h"

std::string titelMitVersion(const Programmwerte& werte) {
    return werte.titel + " V" + std::to_string(werte.major) + "." + std::to_string(werte.minor) + "." +
           std::to_string(werte.revision);
}

void Programmstart(Umgebung& umgebung, Startfenster& start) {
    const Programmwerte& werte = umgebung.plattform.werte();
    if (Einstellungenlesen(werte.ordner, umgebung.zustand)) {
        Catalogeinlesen(umgebung);
        start.Sprache();
        Spielordnervorbereitung(umgebung.zustand, werte.ordner, umgebung.plattform);
        start.setzeTitel(titelMitVersion(werte));
        return;
    }
    umgebung.fenster.zeigeModal(Fenstername::language);
    Catalogeinlesen(umgebung);
    Ersteinrichtung(umgebung);
    start.Sprache();
}
