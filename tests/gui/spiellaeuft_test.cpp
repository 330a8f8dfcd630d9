// The game running while a window would write wolfconfig_mp.cfg: a script
// window and the editor ask first; No writes nothing and leaves the window as
// it was, Yes writes as if the game were not running.
#include <gtest/gtest.h>

#include "start/fenster/catalogeinlesen.h"
#include "programm/zusatztexte.h"
#include "editor/editordateien.h"
#include "editor/fenster/editorfenster.h"
#include "gui/programmumgebung.h"
#include "scriptfensterhilfe.h"
#include "scripts/fenster/waffenscripte.h"

namespace {

using M = std::vector<Meldung>;

// The expected warning: the SpielLaeuft text with the file name filled in, its title, a warning
// symbol, Yes and No, and No as the default button.
Meldung spielFrage(const std::string& catalogdatei) {
    return {einsetzen(zusatztext(Zusatztext::SpielLaeuft, catalogdatei), {"wolfconfig_mp.cfg"}),
            zusatztext(Zusatztext::SpielLaeuftTitel, catalogdatei), Symbol::Warnung, Knoepfe::JaNein,
            Standardknopf::Zweiter};
}

TEST(SpielLaeuft, ScriptfensterNeinLaesstDateiUndTastenfeld) {
    Scriptfensterumgebung u;
    // One listed process is the game, the other one is unrelated.
    u.laufend = {"systemd", "iowolfmp.x86_64"};
    Waffenscripte& f = u.oeffne<Waffenscripte>();
    f.Text1->setzeText("k");
    // IDYES answers the script window's own question, and IDNO answers the warning that the game
    // is running.
    u.plattform.antworte({IDYES, IDNO});
    f.ok->klicke();
    EXPECT_EQ(u.meldungen(), (M{kFrage, spielFrage("Deutsch.txt")}));
    EXPECT_FALSE(gibtEs(u.ordner.pfad("wolfconfig_mp.cfg")));
    EXPECT_EQ(f.Text1->text(), "k");
    EXPECT_TRUE(f.kern().sichtbar());

    // The recorded boxes are cleared, so the second try is checked on its own.
    u.plattform.vergiss();
    u.plattform.antworte({IDYES, IDYES});
    f.ok->klicke();
    EXPECT_EQ(u.meldungen(), (M{kFrage, spielFrage("Deutsch.txt")}));
    // Yes writes the bind as if the game were not running, and the key box then resets to
    // "nichts".
    EXPECT_EQ(u.wolfconfig(), "\r\nbind \"k\" \"vstr primaertogk\"\r\n");
    EXPECT_EQ(f.Text1->text(), "nichts");
}

TEST(SpielLaeuft, EditorNeinLaesstDateiUndText) {
    Programmumgebung p;
    p.zustand.Spielpfad = p.spiel.spielpfad();
    p.zustand.Catalogdatei = "Englisch.txt";
    Catalogeinlesen(p.umgebung);
    p.spiel.datei("autoexec.cfg", "");
    p.spiel.datei("wolfconfig_mp.cfg", "bind F1 \"vote yes\"\n");
    // A running game under a different process name than in the script window test.
    p.laufend = {"WolfMP.exe"};
    p.fenster.zeigeNichtmodal<Editorfenster>();
    auto& e = p.geladen<Editorfenster>();
    // Makes the editor work on wolfconfig_mp.cfg, the file the warning names.
    e.config->trigger();
    e.ausgabe->setPlainText("bind k \"vstr gren\"");

    // The editor's own save question comes before the warning that the game is running.
    const Meldung speichernFrage{"E44", "E45", Symbol::Frage, Knoepfe::JaNein};
    p.plattform.antworte({IDYES, IDNO});
    e.speichern->trigger();
    EXPECT_EQ(p.plattform.meldungen(), (M{speichernFrage, spielFrage("Englisch.txt")}));
    // No leaves the file byte for byte, including its LF line end.
    EXPECT_EQ(lies(p.spiel.pfad("wolfconfig_mp.cfg")), "bind F1 \"vote yes\"\n");
    EXPECT_EQ(e.ausgabe->toPlainText(), "bind k \"vstr gren\"");

    p.plattform.vergiss();
    p.plattform.antworte({IDYES, IDYES});
    e.speichern->trigger();
    EXPECT_EQ(p.plattform.meldungen(), (M{speichernFrage, spielFrage("Englisch.txt")}));
    // Yes writes the editor's text with a CR LF line end.
    EXPECT_EQ(lies(p.spiel.pfad("wolfconfig_mp.cfg")), "bind k \"vstr gren\"\r\n");
}

}  // namespace
