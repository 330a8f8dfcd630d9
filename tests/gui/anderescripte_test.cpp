// The window of the other scripts: respawn point and crouch toggle.
#include <gtest/gtest.h>

#include "scriptfensterhilfe.h"
#include "scripts/fenster/anderescripte.h"

namespace {

using M = std::vector<Meldung>;

// Captions and tips are expected as catalog line names (such as "L83"), so each check ties a
// control to its catalog line; only the OK caption is fixed text.
TEST(Anderescripte, LadezustandUndCatalogzeilen) {
    Scriptfensterumgebung u;
    Anderescripte& f = u.oeffne<Anderescripte>();
    EXPECT_EQ(f.titel(), "L83");
    EXPECT_TRUE(f.opt_spawn->gewaehlt());
    EXPECT_EQ(f.Text1->text(), "nichts");
    const std::pair<std::string, std::string> texte[] = {
        {f.opt_spawn->text(), "L82"},       {f.opt_spawn->tipp(), "L84"}, {f.opt_ducken->tipp(), "L86"},
        {f.opt_ducken->text(), "L87"},      {f.Label5->text(), "L31"},       {f.tastenbelegung->text(), "L9"},
        {f.tastenbelegung->tipp(), "L11"}, {f.ok->tipp(), "L4"},       {f.abbruch->text(), "L5"},
        {f.abbruch->tipp(), "L6"},       {f.ok->text(), "OK"},
    };
    for (const auto& [ist, soll] : texte) EXPECT_EQ(ist, soll);
    // The tab order must follow the listed order, with the key field Text1 last.
    EXPECT_EQ(tabfolge(widgets({f.opt_spawn, f.opt_ducken, f.tastenbelegung, f.ok, f.abbruch, f.Text1})),
              widgets({f.opt_spawn, f.opt_ducken, f.tastenbelegung, f.ok, f.abbruch, f.Text1}));
    EXPECT_EQ(qtFlaeche(f).windowType(), Qt::Tool);
    EXPECT_FALSE(festeGroesse(qtFlaeche(f)));
    EXPECT_TRUE(mitMinMax(qtFlaeche(f)));
    EXPECT_TRUE(istStandardknopf(f.ok));
}

TEST(Anderescripte, BeideOptionenOhneLeerzeile) {
    Scriptfensterumgebung u;
    u.ordner.datei("wolfconfig_mp.cfg", "seta name \"x\"");
    Anderescripte& f = u.oeffne<Anderescripte>();
    f.Text1->setzeText("k");
    // Each OK click asks once; both answers are yes, so both clicks write.
    u.plattform.antworte({IDYES, IDYES});
    f.ok->klicke();
    // After a successful write the key field goes back to "nichts".
    EXPECT_EQ(f.Text1->text(), "nichts");
    f.opt_ducken->klicke();
    f.Text1->setzeText("l");
    f.ok->klicke();
    EXPECT_EQ(u.meldungen(), (M{kFrage, kFrage}));
    // The file's unterminated last line is ended first.
    EXPECT_EQ(u.wolfconfig(), "seta name \"x\"\r\nbind \"k\" \"vstr spawtogg\"\r\nbind \"l\" \"vstr crouchtogg\"\r\n");
    EXPECT_TRUE(f.opt_ducken->gewaehlt());
}

// With "nichts" still in the field, the yes answer leads to the missing-key message. "Nichts" with
// a capital is asked about again, so it counts as a key; the no answer then cancels, and no file
// is created.
TEST(Anderescripte, FehlendeTasteOhneTitelUndNein) {
    Scriptfensterumgebung u;
    Anderescripte& f = u.oeffne<Anderescripte>();
    u.plattform.antworte({IDYES, IDNO});
    f.ok->klicke();
    f.Text1->setzeText("Nichts");
    f.ok->klicke();
    EXPECT_EQ(u.meldungen(), (M{kFrage, kTasteFehlt, kFrage, kAbgebrochen}));
    EXPECT_EQ(f.Text1->text(), "Nichts");
    EXPECT_FALSE(gibtEs(u.ordner.pfad("wolfconfig_mp.cfg")));
}

TEST(Anderescripte, AbbruchEntlaedtOhneZuSchreiben) {
    Scriptfensterumgebung u;
    Anderescripte& f = u.oeffne<Anderescripte>();
    f.Text1->setzeText("k");
    // The guard is taken before the click, since cancel unloads the window and f is gone
    // afterwards.
    const Fensterwache wache = f.wache();
    f.abbruch->klicke();
    EXPECT_TRUE(Scriptfensterumgebung::entladen(wache));
    EXPECT_TRUE(u.meldungen().empty());
    EXPECT_FALSE(gibtEs(u.ordner.pfad("wolfconfig_mp.cfg")));
}

}  // namespace
