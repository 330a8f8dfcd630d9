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

enum Einstellungsmenue : bool { bleibt = false, schliesst = true };

template <class F>
Fenstereintrag fenster(Einstellungsmenue menue, QPushButton* Startfenster::* knopf = nullptr,
                       QAction* Startfenster::* menueeintrag = nullptr) {
    return {typeid(F), [](Umgebung& umgebung) -> Fenster* { return new F(umgebung); }, menue, knopf, menueeintrag};
}

}  // namespace

// One line per window: the window, whether the settings menu closes it, and
// the start window's button or menu entry that opens it.
std::span<const Fenstereintrag> fensterliste() {
    static const Fenstereintrag liste[] = {
        fenster<Startfenster>(bleibt),
        fenster<Sprachfenster>(bleibt),
        // The editor first: the settings menu and the program's end ask it
        // about unsaved text before any other window closes.
        fenster<Editorfenster>(schliesst, &Startfenster::cmd_editor),
        fenster<Verzeichnisfenster>(schliesst),
        fenster<Einstellungsfenster>(bleibt),
        fenster<Splashscreen>(bleibt),
        fenster<Character>(schliesst, &Startfenster::cmd_soldat),
        fenster<Waffenscripte>(schliesst, &Startfenster::cmd_waffen),
        fenster<Namensscript>(schliesst, &Startfenster::cmd_name),
        fenster<Radioscripte>(schliesst, &Startfenster::cmd_radio),
        fenster<Chatscripte>(schliesst, &Startfenster::cmd_chat),
        fenster<Vol>(schliesst, &Startfenster::cmd_volscript),
        fenster<Anderescripte>(schliesst, &Startfenster::cmd_andere),
        fenster<Belegungsfenster>(schliesst, nullptr, &Startfenster::mnu_belegung),
    };
    return liste;
}

void registriereFenster(Umgebung& umgebung) {
    umgebung.fensterliste = fensterliste();
    for (const Fenstereintrag& eintrag : umgebung.fensterliste)
        umgebung.fenster.registriere(eintrag.typ, [&umgebung, baue = eintrag.baue] { return baue(umgebung); });
}
