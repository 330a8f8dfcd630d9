/*
 * Registers one factory per window name; each factory builds a new window on demand. All of them
 * capture umgebung by reference, so it must outlive every window they create.
 */
#include "app/fenster/fensterliste.h"

#include "app/fenster/einstellungen_fenster.h"
#include "app/fenster/splashscreen.h"
#include "app/fenster/sprachfenster.h"
#include "app/fenster/startfenster.h"
#include "app/fenster/verzeichnisfenster.h"
#include "editor/fenster/editorfenster.h"
#include "platform/umgebung.h"

void registriereFenster(Umgebung& umgebung) {
    Fensterverwaltung& fenster = umgebung.fenster;
    fenster.registriere(Fenstername::start, [&umgebung] { return new Startfenster(umgebung); });
    fenster.registriere(Fenstername::language, [&umgebung] { return new Sprachfenster(umgebung); });
    fenster.registriere(Fenstername::verzeichnis, [&umgebung] { return new Verzeichnisfenster(umgebung); });
    fenster.registriere(Fenstername::splashscreen, [&umgebung] { return new Splashscreen(umgebung); });
    fenster.registriere(Fenstername::Einstellungen, [&umgebung] { return new Einstellungsfenster(umgebung); });
    fenster.registriere(Fenstername::editor, [&umgebung] { return new Editorfenster(umgebung); });
}
