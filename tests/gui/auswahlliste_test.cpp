// The drop-down list on the Qt desktop: a QComboBox without typing, its
// entries Windows-1252, its handler run only by the player's choice.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <memory>

#include "platform/fenster.h"
#include "platform/qt/qtfensterkern.h"
#include "platform/skript_plattform.h"

namespace {

// Test window whose client area is 3000 by 1500 units and holds a single drop-down list;
// gewechselt counts how often the list's handler has run.
class Listenfenster : public Fenster {
public:
    explicit Listenfenster(Plattform& plattform) : Fenster(plattform, {}) {
        setzeClientgroesse(3000, 1500);
        // The test below expects these window units to place the combo box at Qt geometry 8,8 with
        // size 169 by 21.
        liste = &auswahlliste({120, 120, 2535, 315});
        // Only a choice made by the player should raise this count; the tests check that it stays
        // 0 when the program changes the list itself.
        liste->beiAuswahl([this] { ++gewechselt; });
    }
    Auswahlliste* liste;
    int gewechselt = 0;
};

// Umlauts, the euro sign and a German quote: bytes of Windows-1252 that UTF-8 writes otherwise.
constexpr char kEintrag[] = "Gr\xFC\xDF" "e \x80 \x84zitiert\x93";

// Members are initialized in the order they are declared: the platform first, then the window
// built on it, then references into that window's list and its Qt widget.
struct AuswahllisteQt : ::testing::Test {
    SkriptPlattform plattform;
    std::unique_ptr<Listenfenster> fenster = std::make_unique<Listenfenster>(plattform);
    Auswahlliste& liste = *fenster->liste;
    QComboBox& combo = *qobject_cast<QComboBox*>(qtElement(liste));
};

TEST_F(AuswahllisteQt, EintraegeOhneAuswahlUndOhneTippen) {
    EXPECT_FALSE(combo.isEditable());
    EXPECT_EQ(combo.geometry(), QRect(8, 8, 169, 21));
    // kEintrag goes in as raw Windows-1252 bytes, between two plain ASCII entries.
    for (const char* eintrag : {"Erster", kEintrag, "Dritter"}) liste.fuegeHinzu(eintrag);
    ASSERT_EQ(liste.anzahl(), 3);
    EXPECT_EQ(liste.eintrag(1), kEintrag);
    // Each Windows-1252 byte of kEintrag must come out as its Unicode code point in Qt, for
    // example 0x80 as U+20AC and 0x84 as U+201E.
    EXPECT_EQ(combo.itemText(1), QString::fromUtf8("Gr\u00FC\u00DFe \u20AC \u201Ezitiert\u201C"));
    EXPECT_EQ(liste.auswahl(), -1) << "adding selects nothing, also the first entry";
    EXPECT_EQ(liste.text(), "");
    EXPECT_EQ(fenster->gewechselt, 0);
}

TEST_F(AuswahllisteQt, DasProgrammWaehltOhneHandler) {
    for (const char* eintrag : {"Erster", kEintrag, "Dritter"}) liste.fuegeHinzu(eintrag);
    liste.setzeAuswahl(1);
    EXPECT_EQ(liste.auswahl(), 1);
    EXPECT_EQ(liste.text(), kEintrag);
    // Index 3 lies past the three entries (0 to 2), so the list ends up with no selection instead
    // of clamping to the last entry.
    liste.setzeAuswahl(3);
    EXPECT_EQ(liste.auswahl(), -1) << "past the entries: none";
    // Setting the text through the core selects the entry with equal text, here "Dritter" at index
    // 2.
    liste.kern().setzeText("Dritter");
    EXPECT_EQ(liste.auswahl(), 2) << "the text selects its entry";
    liste.leere();
    EXPECT_EQ(liste.anzahl(), 0);
    EXPECT_EQ(liste.auswahl(), -1);
    EXPECT_EQ(fenster->gewechselt, 0);
}

TEST_F(AuswahllisteQt, DerSpielerWaehltMitDenTastenUndDerMaus) {
    for (const char* eintrag : {"Erster", kEintrag, "Dritter"}) liste.fuegeHinzu(eintrag);
    liste.setzeAuswahl(0);
    // Down arrow from entry 0 moves to entry 1 and counts as the player's choice.
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(liste.auswahl(), 1);
    EXPECT_EQ(fenster->gewechselt, 1);
    // From the open list: the third entry clicked.
    combo.showPopup();
    QAbstractItemView* ansicht = combo.view();
    // The popup may appear only after further events, so the test waits up to 5 seconds for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ansicht->isVisible(); }, 5000)) << "the list opens";
    // The click goes to the centre of row 2's rectangle inside the popup's viewport.
    const QRect zeile = ansicht->visualRect(ansicht->model()->index(2, 0));
    QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, {}, zeile.center());
    EXPECT_EQ(liste.auswahl(), 2);
    EXPECT_EQ(fenster->gewechselt, 2);
}

}  // namespace
