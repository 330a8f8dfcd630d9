// What the Qt desktop does for the controls the script windows added: the
// label cut to its width with its whole text as tooltip, the focus moved on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "platform/fenster.h"
#include "platform/qt/qtfensterkern.h"
#include "platform/skript_plattform.h"

namespace {

// A test window with two buttons in a set tab order and a shortened label below them; it makes
// fokussiereNachfolger public so a test can call it directly.
class Zeilenfenster : public Fenster {
public:
    explicit Zeilenfenster(Plattform& plattform) : Fenster(plattform, {}) {
        setzeClientgroesse(3000, 900);
        links = &knopf("Links", {120, 120, 1300, 375});
        rechts = &knopf("Rechts", {1560, 120, 1300, 375});
        setzeTabfolge({links, rechts});
        // The label is one line height plus 60 tall, in the window's own units, so the first test
        // can check that a line of the font fits its height.
        zeile = &gekuerzteBeschriftung({120, 600, 1500, zeilenhoehe() + 60});
    }
    using Fenster::fokussiereNachfolger;

    Knopf *links, *rechts;
    Beschriftung* zeile;
};

TEST(QtSteuerelemente, GekuerzteZeileZeigtDasGanzeImTipp) {
    SkriptPlattform plattform;
    auto* f = new Zeilenfenster(plattform);
    // The window is made with new and deleted at the end through this guard.
    const Fensterwache wache = f->wache();
    // qtElement returns the Qt widget behind the label, and the test requires it to be a QLabel
    // before it reads the shown text and width.
    auto* label = qobject_cast<QLabel*>(qtElement(*f->zeile));
    ASSERT_TRUE(label);
    const std::string lang = "Geschrieben: bind \"k\" \"vstr primaertogk\"   bind \"l\" \"vstr gren\" \xFC";
    f->zeile->setzeText(lang);
    // The control keeps the whole string in text() and tipp(), while the QLabel shows a shortened
    // copy that ends in an ellipsis and fits the label's width.
    EXPECT_EQ(f->zeile->text(), lang);
    EXPECT_EQ(f->zeile->tipp(), lang);
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // A line of the window's font fits the line's height.
    EXPECT_LE(label->fontMetrics().height(), label->height());

    // A text that fits replaces both the shown text and the tooltip whole, with no ellipsis left
    // over from the long one.
    f->zeile->setzeText("kurz");
    EXPECT_EQ(label->text(), "kurz");
    EXPECT_EQ(f->zeile->tipp(), "kurz");
    delete wache.get();
}

// The window must be shown and active before the focus can land on a widget; the test then starts
// at the left button and expects the focus on the right one, the next one in the tab order set in
// the constructor.
TEST(QtSteuerelemente, FokusGehtZumNachfolgerDerTabfolge) {
    SkriptPlattform plattform;
    auto* f = new Zeilenfenster(plattform);
    const Fensterwache wache = f->wache();
    plattform.zeigeNichtmodal(*f);
    qtFlaeche(*f).activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&qtFlaeche(*f)));
    f->fokussiereNachfolger(*f->links);
    EXPECT_EQ(QApplication::focusWidget(), qtElement(*f->rechts));
    delete wache.get();
}

}  // namespace
