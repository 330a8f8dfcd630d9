// The radio window: the 35 voice messages and its order of checks.
#include <gtest/gtest.h>

#include <QComboBox>

#include "scriptfensterhilfe.h"
#include "scripts/fenster/radioscripte.h"

namespace {

using M = std::vector<Meldung>;

// The error box shown when a key is set but no list entry is chosen.
const Meldung kEintragFehlt{"L72", "L55", Symbol::Fehler, Knoepfe::OK};

// On load, Text1 reads "nichts" (no key yet), the list cannot be typed into, no entry is selected,
// and all 35 entries are present.
TEST(Radioscripte, LadezustandListeUndCatalogzeilen) {
    Scriptfensterumgebung u;
    Radioscripte& f = u.oeffne<Radioscripte>();
    EXPECT_EQ(f.titel(), "L57");
    EXPECT_EQ(f.Text1->text(), "nichts");
    EXPECT_FALSE(qobject_cast<QComboBox*>(qtElement(*f.Auswahl))->isEditable());
    EXPECT_EQ(f.Auswahl->auswahl(), -1);
    ASSERT_EQ(f.Auswahl->anzahl(), 35);
    EXPECT_EQ(f.Auswahl->eintrag(0), "GoodGame");
    EXPECT_EQ(f.Auswahl->eintrag(6), "Oops");
    EXPECT_EQ(f.Auswahl->eintrag(7), "FireInTheHole");
    EXPECT_EQ(f.Auswahl->eintrag(34), "IamSoldier");
    const std::pair<std::string, std::string> texte[] = {
        {f.Label1->text(), "L56"}, {f.Label5->text(), "L31"},  {f.tastenbelegung->text(), "L9"},
        {f.tastenbelegung->tipp(), "L11"}, {f.ok->tipp(), "L4"}, {f.abbruch->text(), "L5"},
        {f.abbruch->tipp(), "L6"}, {f.ok->text(), "OK"},
    };
    for (const auto& [ist, soll] : texte) EXPECT_EQ(ist, soll);
    // The tab order runs from the list through the buttons to the key field.
    EXPECT_EQ(tabfolge(widgets({f.Auswahl, f.tastenbelegung, f.ok, f.abbruch, f.Text1})),
              widgets({f.Auswahl, f.tastenbelegung, f.ok, f.abbruch, f.Text1}));
    EXPECT_EQ(qtElement(*f.Auswahl)->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(qtFlaeche(f).windowType(), Qt::Tool);
    EXPECT_TRUE(mitMinMax(qtFlaeche(f)));
}

// The checks run key first, then entry, then question. Neither set gives kTasteFehlt, an entry
// without a key gives it again, and a key without an entry gives kEintragFehlt. With both set, the
// question comes, and IDNO cancels without writing.
TEST(Radioscripte, TasteVorEintragVorFrage) {
    Scriptfensterumgebung u;
    Radioscripte& f = u.oeffne<Radioscripte>();
    f.ok->klicke();
    f.Auswahl->setzeAuswahl(3);
    f.ok->klicke();
    f.Auswahl->setzeAuswahl(-1);
    f.Text1->setzeText("k");
    f.ok->klicke();
    f.Auswahl->setzeAuswahl(3);
    u.plattform.antworte({IDNO});
    f.ok->klicke();
    EXPECT_EQ(u.meldungen(), (M{kTasteFehlt, kTasteFehlt, kEintragFehlt, kFrage, kAbgebrochen}));
    EXPECT_EQ(f.Text1->text(), "k");
    EXPECT_FALSE(gibtEs(u.ordner.pfad("wolfconfig_mp.cfg")));
}

TEST(Radioscripte, EintragBleibtGewaehltUndPositionBestimmtDieForm) {
    Scriptfensterumgebung u;
    Radioscripte& f = u.oeffne<Radioscripte>();
    u.plattform.antworte({IDYES, IDYES, IDYES, IDYES});
    f.Auswahl->setzeAuswahl(1);
    f.Text1->setzeText("k");
    f.ok->klicke();
    // The line bind "k" "vsay Hi" plus CRLF is 20 bytes. After writing, Text1 returns to "nichts",
    // while the entry stays selected.
    EXPECT_EQ(u.wolfconfig().size(), 20u);
    EXPECT_EQ(f.Text1->text(), "nichts");
    EXPECT_EQ(f.Auswahl->auswahl(), 1);
    f.Text1->setzeText("l");
    f.ok->klicke();
    f.Auswahl->setzeAuswahl(20);
    f.Text1->setzeText("k");
    f.ok->klicke();
    // Entry 1 writes vsay and entry 20 writes vsay_team.
    EXPECT_EQ(u.wolfconfig(), "bind \"k\" \"vsay Hi\"\r\nbind \"l\" \"vsay Hi\"\r\nbind \"k\" \"vsay_team Medic\"\r\n");
    // The second k is bound by the first line: the question after the confirmation.
    const Meldung belegt{"L60: bind \"k\" \"vsay Hi\"", std::nullopt, Symbol::Keins, Knoepfe::JaNein};
    EXPECT_EQ(u.meldungen(), (M{kFrage, kFrage, kFrage, belegt}));
}

TEST(Radioscripte, EnterInDerListeDruecktOkEscBrichtAb) {
    Scriptfensterumgebung u;
    Radioscripte& f = u.oeffne<Radioscripte>();
    // Return in the list acts as OK, so with no key set it gives kTasteFehlt.
    QTest::keyClick(qtElement(*f.Auswahl), Qt::Key_Return);
    EXPECT_EQ(u.meldungen(), M{kTasteFehlt});
    // The guard outlives the window, so it can report whether Escape unloaded it.
    const Fensterwache wache = f.wache();
    QTest::keyClick(qtElement(*f.Auswahl), Qt::Key_Escape);
    EXPECT_TRUE(Scriptfensterumgebung::entladen(wache));
}

}  // namespace
