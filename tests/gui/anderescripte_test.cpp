// The window of the other scripts: respawn point and crouch toggle.
#include <gtest/gtest.h>

#include "scriptfensterhilfe.h"
#include "scripts/fenster/anderescripte.h"

namespace {

using M = std::vector<Meldung>;

TEST(Anderescripte, LadezustandUndCatalogzeilen) {
    Scriptfensterumgebung u;
    Anderescripte& f = u.oeffne<Anderescripte>();
    EXPECT_EQ(f.titel(), "L83");
    EXPECT_TRUE(f.opt_spawn->isChecked());
    EXPECT_EQ(f.Text1->text(), "nichts");
    const std::pair<QString, QString> texte[] = {
        {f.opt_spawn->text(), "L82"},       {f.opt_spawn->toolTip(), "L84"}, {f.opt_ducken->toolTip(), "L86"},
        {f.opt_ducken->text(), "L87"},      {f.Label5->text(), "L31"},       {f.tastenbelegung->text(), "L9"},
        {f.tastenbelegung->toolTip(), "L11"}, {f.ok->toolTip(), "L4"},       {f.abbruch->text(), "L5"},
        {f.abbruch->toolTip(), "L6"},       {f.ok->text(), "OK"},
    };
    for (const auto& [ist, soll] : texte) EXPECT_EQ(ist, soll);
    EXPECT_EQ(tabfolge({f.opt_spawn, f.opt_ducken, f.tastenbelegung, f.ok, f.abbruch, f.Text1}),
              (std::vector<QWidget*>{f.opt_spawn, f.opt_ducken, f.tastenbelegung, f.ok, f.abbruch, f.Text1}));
    EXPECT_EQ(f.windowType(), Qt::Tool);
    EXPECT_FALSE(festeGroesse(f));
    EXPECT_TRUE(mitMinMax(f));
    EXPECT_TRUE(f.ok->isDefault());
}

TEST(Anderescripte, BeideOptionenOhneLeerzeile) {
    Scriptfensterumgebung u;
    u.ordner.datei("wolfconfig_mp.cfg", "seta name \"x\"");
    Anderescripte& f = u.oeffne<Anderescripte>();
    f.Text1->setText("k");
    u.plattform.antworte({IDYES, IDYES});
    f.ok->click();
    EXPECT_EQ(f.Text1->text(), "nichts");
    f.opt_ducken->click();
    f.Text1->setText("l");
    f.ok->click();
    EXPECT_EQ(u.meldungen(), (M{kFrage, kFrage}));
    // The file's unterminated last line is ended first.
    EXPECT_EQ(u.wolfconfig(), "seta name \"x\"\r\nbind \"k\" \"vstr spawtogg\"\r\nbind \"l\" \"vstr crouchtogg\"\r\n");
    EXPECT_TRUE(f.opt_ducken->isChecked());
}

TEST(Anderescripte, FehlendeTasteOhneTitelUndNein) {
    Scriptfensterumgebung u;
    Anderescripte& f = u.oeffne<Anderescripte>();
    u.plattform.antworte({IDYES, IDNO});
    f.ok->click();
    f.Text1->setText("Nichts");
    f.ok->click();
    EXPECT_EQ(u.meldungen(), (M{kFrage, kTasteFehlt, kFrage, kAbgebrochen}));
    EXPECT_EQ(f.Text1->text(), "Nichts");
    EXPECT_FALSE(gibtEs(u.ordner.pfad("wolfconfig_mp.cfg")));
}

TEST(Anderescripte, AbbruchEntlaedtOhneZuSchreiben) {
    Scriptfensterumgebung u;
    Anderescripte& f = u.oeffne<Anderescripte>();
    f.Text1->setText("k");
    const Fensterwache wache = f.wache();
    f.abbruch->click();
    EXPECT_TRUE(Scriptfensterumgebung::entladen(wache));
    EXPECT_TRUE(u.meldungen().empty());
    EXPECT_FALSE(gibtEs(u.ordner.pfad("wolfconfig_mp.cfg")));
}

}  // namespace
