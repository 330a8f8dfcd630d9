/*
 * Holds every window of the program in one static table and hands it to the window manager. Each
 * entry pairs a window's type with a factory that builds it from the shared Umgebung, whether the
 * settings menu closes it, an optional start-window button, an optional start-window menu entry
 * and the commands only it writes. registriereFenster stores the table in the Umgebung and
 * registers each factory under its type.
 */
#include "zusammenbau/fensterliste.h"

#include "start/fenster/einstellungen_fenster.h"
#include "start/fenster/splashscreen.h"
#include "start/fenster/sprachfenster.h"
#include "start/fenster/startfenster.h"
#include "fensterumgebung/umgebung.h"
#include "start/fenster/verzeichnisfenster.h"
#include "belegung/fenster/belegungsfenster.h"
#include "editor/fenster/editorfenster.h"
#include "scripts/fenster/anderescripte.h"
#include "scripts/fenster/character.h"
#include "scripts/fenster/chatscripte.h"
#include "scripts/fenster/namensscript.h"
#include "scripts/fenster/radioscripte.h"
#include "scripts/fenster/vol.h"
#include "scripts/fenster/waffenscripte.h"

namespace {

// A bool underneath, so the list reads bleibt or schliesst instead of a bare false or true.
enum Einstellungsmenue : bool { bleibt = false, schliesst = true };
using enum Startknopf::Reihe;

template <class F>
Fenstereintrag fenster(Einstellungsmenue menue, std::optional<Startknopf> knopf = std::nullopt,
                       std::vector<std::string_view> eigeneBefehle = {}) {
    // The fifth member, the menu entry, stays nullptr here and only imMenue fills it; the factory
    // hands back a newly allocated window of type F.
    return {typeid(F), [](Umgebung& umgebung) -> Fenster* { return new F(umgebung); }, menue, knopf, nullptr,
            std::move(eigeneBefehle)};
}

template <class F>
Fenstereintrag imMenue(Einstellungsmenue menue, Menuepunkt* Startfenster::* menueeintrag) {
    Fenstereintrag eintrag = fenster<F>(menue);
    // Windows opened from a menu of the start window get no button; the pointer to member names
    // which Startfenster menu item opens them.
    eintrag.menueeintrag = menueeintrag;
    return eintrag;
}

}  // namespace

// One line per window: the window, whether the settings menu closes it, the
// start window's button that opens it (its row, caption and tooltip, and their
// catalog lines), and the commands that only it writes.
std::span<const Fenstereintrag> fensterliste() {
    // Built once, on the first call, so the span returned below stays valid for the rest of the
    // program and every call sees the same entries.
    static const Fenstereintrag liste[] = {
        fenster<Startfenster>(bleibt),
        fenster<Sprachfenster>(bleibt),
        // The editor first: the settings menu and the program's end ask it
        // about unsaved text before any other window closes.
        fenster<Editorfenster>(schliesst, Startknopf{Werkzeuge, "CFG-Editor", "Achtung nur f\xFCr Fortgeschrittene User: Zum direktem Editieren der wolfconfig_mp.cfg und der autoexec.cfg", std::nullopt, 21}),
        fenster<Verzeichnisfenster>(schliesst),
        fenster<Einstellungsfenster>(bleibt),
        imMenue<Splashscreen>(bleibt, &Startfenster::mnu_ueber),
        fenster<Character>(schliesst, Startknopf{Scripte, "W\xE4hle Soldatenart", "Hiermit kannst du im Spiel w\xE4hlen, mit welcher Art von Soldat und welcher Waffe du in der n\xE4" "chste Runde beginnen willst", 16, 17}, {"vstr charactog"}),
        fenster<Waffenscripte>(schliesst, Startknopf{Scripte, "Waffenscripte", "Waffenwechsel-Scripte", 18, 19}, {"vstr primaertogk", "vstr primaertog", "vstr sekundaertog"}),
        fenster<Namensscript>(schliesst, Startknopf{Scripte, "Namenswechselscript", "", 70, 71}, {"vstr nametg"}),
        fenster<Radioscripte>(schliesst, Startknopf{Scripte, "Radiomessagescript", "", 73, 57}),
        fenster<Chatscripte>(schliesst, Startknopf{Scripte, "Chatscript", "", 74, 75}),
        fenster<Vol>(schliesst, Startknopf{Scripte, "Lautst\xE4rke-Script", "", 65, 64}),
        fenster<Anderescripte>(schliesst, Startknopf{Scripte, "Andere Scripte", "", 83, 85}, {"vstr spawtogg", "vstr crouchtogg"}),
        imMenue<Belegungsfenster>(schliesst, &Startfenster::mnu_belegung),
    };
    return liste;
}

void registriereFenster(Umgebung& umgebung) {
    umgebung.fensterliste = fensterliste();
    // The factory captures umgebung by reference, so the Umgebung must outlive every registration;
    // each call of it builds a fresh window.
    for (const Fenstereintrag& eintrag : umgebung.fensterliste)
        umgebung.fenster.registriere(eintrag.typ, [&umgebung, baue = eintrag.baue] { return baue(umgebung); });
}
