#include "zusammenbau/fensterliste.h"

#include "app/fenster/einstellungen_fenster.h"
#include "app/fenster/splashscreen.h"
#include "app/fenster/sprachfenster.h"
#include "app/fenster/startfenster.h"
#include "app/fenster/verzeichnisfenster.h"
#include "belegung/fenster/belegungsfenster.h"
#include "editor/fenster/editorfenster.h"
#include "app/fenster/umgebung.h"
#include "scripts/fenster/anderescripte.h"
#include "scripts/fenster/character.h"
#include "scripts/fenster/chatscripte.h"
#include "scripts/fenster/namensscript.h"
#include "scripts/fenster/radioscripte.h"
#include "scripts/fenster/vol.h"
#include "scripts/fenster/waffenscripte.h"

void registriereFenster(Umgebung& umgebung) {
    Fensterverwaltung& fenster = umgebung.fenster;
    fenster.registriere(Fenstername::start, [&umgebung] { return new Startfenster(umgebung); });
    fenster.registriere(Fenstername::language, [&umgebung] { return new Sprachfenster(umgebung); });
    fenster.registriere(Fenstername::verzeichnis, [&umgebung] { return new Verzeichnisfenster(umgebung); });
    fenster.registriere(Fenstername::splashscreen, [&umgebung] { return new Splashscreen(umgebung); });
    fenster.registriere(Fenstername::Einstellungen, [&umgebung] { return new Einstellungsfenster(umgebung); });
    fenster.registriere(Fenstername::editor, [&umgebung] { return new Editorfenster(umgebung); });
    fenster.registriere(Fenstername::waffenscripte, [&umgebung] { return new Waffenscripte(umgebung); });
    fenster.registriere(Fenstername::anderescripte, [&umgebung] { return new Anderescripte(umgebung); });
    fenster.registriere(Fenstername::character, [&umgebung] { return new Character(umgebung); });
    fenster.registriere(Fenstername::vol, [&umgebung] { return new Vol(umgebung); });
    fenster.registriere(Fenstername::chatscripte, [&umgebung] { return new Chatscripte(umgebung); });
    fenster.registriere(Fenstername::radioscripte, [&umgebung] { return new Radioscripte(umgebung); });
    fenster.registriere(Fenstername::namensscript, [&umgebung] { return new Namensscript(umgebung); });
    fenster.registriere(Fenstername::belegung, [&umgebung] { return new Belegungsfenster(umgebung); });
}
