// The weapon window: its load state, its options and every path of its OK button.
#include <gtest/gtest.h>

#include "programm/zusatztexte.h"
#include "scriptfensterhilfe.h"
#include "tastenhilfe.h"
#include "scripts/fenster/waffenscripte.h"

namespace {

using M = std::vector<Meldung>;

// The load state: primary weapon and the short version start chosen and enabled, the key box
// starts at "nichts", and each catalog text appears as its key name (L18, L25 …) under this
// environment.
TEST(Waffenscripte, LadezustandUndCatalogzeilen) {
    Scriptfensterumgebung u;
    Waffenscripte& f = u.oeffne<Waffenscripte>();
    EXPECT_EQ(f.titel(), "L18");
    EXPECT_TRUE(f.opt_primaer->gewaehlt());
    EXPECT_TRUE(f.chk_kurz->gewaehlt());
    EXPECT_TRUE(f.chk_kurz->aktiv());
    EXPECT_EQ(f.Text1->text(), "nichts");
    // Pairs of what the window shows and what is expected, so the one loop below checks them all
    // and a failure prints both strings.
    const std::pair<std::string, std::string> texte[] = {
        {f.opt_primaer->text(), "L25"},   {f.opt_primaer->tipp(), "L26"}, {f.opt_equip->text(), "L27"},
        {f.opt_equip->tipp(), "L28"},  {f.opt_granate->text(), "L29"},    {f.opt_granate->tipp(), "L30"},
        {f.Label5->text(), "L31"},        {f.tastenbelegung->text(), "L9"},  {f.abbruch->text(), "L5"},
        {f.abbruch->tipp(), "L6"},     {f.ok->text(), "L3"},              {f.ok->tipp(), "L4"},
        {f.chk_kurz->text(), "L80"},
        // Not from the catalog, German in both languages.
        {f.tastenbelegung->tipp(), cp1252("Klicken, um zu belegenden Taste zu wählen.")},
    };
    for (const auto& [ist, soll] : texte) EXPECT_EQ(ist, soll);
    // The tab order must be exactly this: the options with the short checkbox after primary, then
    // the key button, OK, Abbruch, and the key box last.
    EXPECT_EQ(tabfolge(widgets({f.opt_primaer, f.chk_kurz, f.opt_equip, f.opt_granate, f.tastenbelegung, f.ok, f.abbruch,
                        f.Text1})),
              widgets({f.opt_primaer, f.chk_kurz, f.opt_equip, f.opt_granate, f.tastenbelegung, f.ok,
                                     f.abbruch, f.Text1}));
    // A tool window of fixed size without a minimize button, with a cross cursor over OK and the
    // grenade option; OK is the default button, which is why Return in the key box presses it
    // further down.
    EXPECT_EQ(qtFlaeche(f).windowType(), Qt::Tool);
    EXPECT_TRUE(festeGroesse(qtFlaeche(f)));
    EXPECT_FALSE(qtFlaeche(f).windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(qtElement(*f.ok)->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(qtElement(*f.opt_granate)->cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(istStandardknopf(f.ok));
}

// Each case clicks one option with the short checkbox set beforehand. For example, primary with
// the checkbox gives "vstr primaertogk" and without it "vstr primaertog"; equip and grenade
// disable the checkbox but keep its state, and grenade writes "vstr gren" either way.
TEST(Waffenscripte, JedeOptionSchreibtIhrenBefehl) {
    struct Fall {
        // A pointer to member, so that one loop can click the same option on each fresh window.
        Optionsknopf* Waffenscripte::*option;
        bool kurz;
        std::string befehl;
        bool kurzFreigegeben;
    };
    const Fall faelle[] = {
        {&Waffenscripte::opt_primaer, true, "vstr primaertogk", true},
        {&Waffenscripte::opt_primaer, false, "vstr primaertog", true},
        {&Waffenscripte::opt_equip, true, "vstr sekundaertog", false},
        {&Waffenscripte::opt_granate, true, "vstr gren", false},
        {&Waffenscripte::opt_granate, false, "vstr gren", false},
    };
    for (const Fall& fall : faelle) {
        // A fresh environment for each case, so the file starts absent and the expected content is
        // exactly one bind line.
        Scriptfensterumgebung u;
        Waffenscripte& f = u.oeffne<Waffenscripte>();
        f.chk_kurz->setzeGewaehlt(fall.kurz);
        (f.*fall.option)->klicke();
        EXPECT_EQ(f.chk_kurz->aktiv(), fall.kurzFreigegeben);
        EXPECT_EQ(f.chk_kurz->gewaehlt(), fall.kurz);
        f.Text1->setzeText("k");
        // Yes answers the question that OK asks first; after the write the key box goes back to
        // "nichts" while the option and the checkbox keep their state.
        u.plattform.antworte({IDYES});
        f.ok->klicke();
        EXPECT_EQ(u.meldungen(), M{kFrage});
        EXPECT_EQ(u.wolfconfig(), "\r\nbind \"k\" \"" + fall.befehl + "\"\r\n");
        EXPECT_EQ(f.Text1->text(), "nichts");
        EXPECT_TRUE((f.*fall.option)->gewaehlt());
        EXPECT_EQ(f.chk_kurz->gewaehlt(), fall.kurz);
    }
}

TEST(Waffenscripte, PrimaerGibtDieKurzeVersionUnveraendertFrei) {
    Scriptfensterumgebung u;
    Waffenscripte& f = u.oeffne<Waffenscripte>();
    f.opt_equip->klicke();
    EXPECT_FALSE(f.chk_kurz->aktiv());
    f.opt_primaer->klicke();
    EXPECT_TRUE(f.chk_kurz->aktiv());
    EXPECT_TRUE(f.chk_kurz->gewaehlt());
}

// The default state, primary with the short version, written for key k. Counted: CRLF 2 + "bind "
// 5 + "\"k\"" 3 + space 1 + "\"vstr primaertogk\"" 18 + CRLF 2 = 31.
TEST(Waffenscripte, WorkedExampleEinunddreissigBytes) {
    Scriptfensterumgebung u;
    Waffenscripte& f = u.oeffne<Waffenscripte>();
    f.Text1->setzeText("k");
    u.plattform.antworte({IDYES});
    f.ok->klicke();
    const std::string erwartet = "\r\nbind \"k\" \"vstr primaertogk\"\r\n";
    EXPECT_EQ(u.wolfconfig(), erwartet);
    EXPECT_EQ(erwartet.size(), 31u);
}

// No cancels after the question and leaves the box as it was; with "nichts" and Yes, the question
// still comes first and the missing-key box follows.
TEST(Waffenscripte, NeinUndFehlendeTasteLassenAllesStehen) {
    Scriptfensterumgebung u;
    Waffenscripte& f = u.oeffne<Waffenscripte>();
    f.Text1->setzeText("k");
    u.plattform.antworte({IDNO});
    f.ok->klicke();
    EXPECT_EQ(f.Text1->text(), "k");

    f.Text1->setzeText("nichts");
    u.plattform.antworte({IDYES});
    f.ok->klicke();
    // The order question, cancelled, question, key missing shows that the key is checked only
    // after Yes.
    EXPECT_EQ(u.meldungen(), (M{kFrage, kAbgebrochen, kFrage, tasteFehltMitTitel()}));
    EXPECT_EQ(f.Text1->text(), "nichts");
    EXPECT_FALSE(gibtEs(u.ordner.pfad("wolfconfig_mp.cfg")));
}

// A typed key name counts when the game knows it; an emptied box or a name the
// game refuses is named in a box and nothing is written.
TEST(Waffenscripte, GetippteTasteZaehltWennDasSpielSieKennt) {
    Scriptfensterumgebung u;
    Waffenscripte& f = u.oeffne<Waffenscripte>();
    // An empty box, a name the game does not know and ESC each end in the unknown-key warning. Its
    // text comes from Deutsch.txt, with the label key L31 and the typed name filled in, and no
    // file is created.
    for (const char* name : {"", "F6x", "ESC"}) {
        f.Text1->setzeText(name);
        u.plattform.antworte({IDYES});
        f.ok->klicke();
        ASSERT_FALSE(u.meldungen().empty());
        EXPECT_EQ(u.meldungen().back(),
                  (Meldung{einsetzen(zusatztext(Zusatztext::TasteUnbekannt, "Deutsch.txt"), {"L31", name}),
                           zusatztext(Zusatztext::TasteUnbekanntTitel, "Deutsch.txt"), Symbol::Warnung, Knoepfe::OK}));
        EXPECT_FALSE(gibtEs(u.ordner.pfad("wolfconfig_mp.cfg"))) << name;
    }
    // Grenade, so that the command is "vstr gren" whatever the checkbox says.
    f.opt_granate->klicke();
    f.Text1->setzeText(";");  // a key name stands inside quotes, where a semicolon is only a character
    u.plattform.antworte({IDYES});
    f.ok->klicke();
    EXPECT_EQ(u.wolfconfig(), "\r\nbind \";\" \"vstr gren\"\r\n");
}

TEST(Waffenscripte, EnterDrueckeOkEscBrichtAb) {
    Scriptfensterumgebung u;
    Waffenscripte& f = u.oeffne<Waffenscripte>();
    u.plattform.antworte({IDNO});
    QTest::keyClick(qtElement(*f.Text1), Qt::Key_Return);
    EXPECT_EQ(u.meldungen(), (M{kFrage, kAbgebrochen}));
    // The guard is taken before Escape, because the window unloads and f must not be used after
    // that.
    const Fensterwache wache = f.wache();
    QTest::keyClick(qtElement(*f.Text1), Qt::Key_Escape);
    EXPECT_TRUE(Scriptfensterumgebung::entladen(wache));
    EXPECT_EQ(u.meldungen().size(), 2u);
    EXPECT_FALSE(gibtEs(u.ordner.pfad("wolfconfig_mp.cfg")));
}

// A left click in the capture window puts MOUSE1 into the box, and OK binds it with the default
// option.
TEST(Waffenscripte, GefangeneTasteWirdGebunden) {
    Scriptfensterumgebung u;
    Waffenscripte& f = u.oeffne<Waffenscripte>();
    fangeMaus(u.plattform, Qt::LeftButton);
    f.tastenbelegung->klicke();
    u.plattform.antworte({IDYES});
    f.ok->klicke();
    EXPECT_EQ(u.wolfconfig(), "\r\nbind \"MOUSE1\" \"vstr primaertogk\"\r\n");
}

// After the capture the focus is on OK, so Return goes on to the question.
TEST(Waffenscripte, NachDemFangIstOkDran) {
    Scriptfensterumgebung u;
    Waffenscripte& f = u.oeffne<Waffenscripte>();
    f.tastenbelegung->fokussiere();
    fangeMaus(u.plattform, Qt::LeftButton);
    // Space on the focused key button clicks it, and the queued left click goes to the capture
    // window.
    QTest::keyClick(qtElement(*f.tastenbelegung), Qt::Key_Space);
    EXPECT_EQ(f.Text1->text(), "MOUSE1");
    EXPECT_EQ(qtFlaeche(f).focusWidget(), qtElement(*f.ok));
    u.plattform.antworte({IDNO});
    QTest::keyClick(&qtFlaeche(f), Qt::Key_Return);
    // Still one: the question that Return raises is answered through antworte and does not add to
    // this count.
    EXPECT_EQ(u.plattform.modalGezeigt(), 1);
    EXPECT_EQ(u.meldungen(), (M{kFrage, kAbgebrochen}));
}

}  // namespace
