// The Qt desktop's menu bar and path label behind the window interface: the
// client area keeps its design size below the bar, the access keys open a
// menu and choose an item, a shortcut chooses its item from anywhere in the window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "fensterumgebung/menuetasten.h"
#include "platform/fenster.h"
#include "platform/qt/qtfensterkern.h"
#include "platform/skript_plattform.h"

namespace {

// "Datei" with "Eins" (Ctrl+E) and "Zwei", and "Drei" on the bar itself,
// above a client area of 200 x 100 pixels with a button at its top left.
class Menuefenster : public Fenster {
public:
    Menuefenster(Plattform& plattform, bool menueZuerst) : Fenster(plattform, {.rahmen = Fensterart::Rahmen::Fest}) {
        if (!menueZuerst) baueKlient();
        datei = &menue("Datei");
        eins = &menuepunkt("Eins", datei, {'E'});
        zwei = &menuepunkt("Zwei", datei);
        drei = &menuepunkt("Drei");
        if (menueZuerst) baueKlient();
        for (auto [punkt, zaehler] : {std::pair{eins, &einsGewaehlt}, {zwei, &zweiGewaehlt}, {drei, &dreiGewaehlt}})
            punkt->beiWahl([zaehler] { ++*zaehler; });
        setzeZugriffstasten(*this);
    }

    Menue* datei;
    Menuepunkt *eins, *zwei, *drei;
    Knopf* ok;
    int einsGewaehlt = 0, zweiGewaehlt = 0, dreiGewaehlt = 0;

private:
    void baueKlient() {
        setzeClientgroesse(3000, 1500);
        ok = &knopf("OK", {0, 0, 1500, 375});
        setzeTabfolge({ok});
    }
};

struct Menueleiste : ::testing::Test {
    Menuefenster& zeige(bool menueZuerst) {
        auto* fenster = new Menuefenster(plattform, menueZuerst);
        wache = fenster->wache();
        plattform.zeigeNichtmodal(*fenster);
        QWidget& flaeche = qtFlaeche(*fenster);
        flaeche.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&flaeche));
        return *fenster;
    }
    void TearDown() override { delete wache.get(); }

    SkriptPlattform plattform;
    Fensterwache wache;
};

TEST_F(Menueleiste, KlientflaecheBehaeltIhreGroesseUnterDerLeiste) {
    for (const bool menueZuerst : {true, false}) {
        SCOPED_TRACE(menueZuerst ? "menus first" : "controls first");
        Menuefenster& f = zeige(menueZuerst);
        QWidget& flaeche = qtFlaeche(f);
        const auto* leiste = flaeche.findChild<QMenuBar*>();
        ASSERT_NE(leiste, nullptr);
        EXPECT_GT(leiste->height(), 0);
        EXPECT_EQ(flaeche.size(), QSize(200, 100 + leiste->height()));
        EXPECT_EQ(qtElement(*f.ok)->mapTo(&flaeche, QPoint(0, 0)), QPoint(0, leiste->height()))
            << "the button stands at the client area's top left, below the bar";
        EXPECT_TRUE(qtElement(*f.ok)->isVisible());
        delete wache.get();
    }
}

TEST_F(Menueleiste, ZugriffstastenUndKuerzelWaehlenIhrenPunkt) {
    Menuefenster& f = zeige(true);
    EXPECT_EQ(f.datei->text(), "&Datei");
    EXPECT_EQ(f.eins->text(), "&Eins");
    EXPECT_EQ(f.zwei->text(), "&Zwei");
    EXPECT_EQ(f.drei->text(), "D&rei");
    EXPECT_EQ(qtAktion(*f.eins)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));

    // Alt+D opens the menu, E chooses its item.
    QWidget& flaeche = qtFlaeche(f);
    QMenu* menue = qtAktion(*f.datei)->menu();
    QTest::keyClick(&flaeche, Qt::Key_D, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([menue] { return menue->isVisible(); }, 5000)) << "Alt+D opens the menu";
    QTest::keyClick(menue, Qt::Key_E);
    EXPECT_TRUE(QTest::qWaitFor([&f] { return f.einsGewaehlt == 1; }, 5000)) << "E chooses its item";
    EXPECT_FALSE(menue->isVisible());

    // Ctrl+E on the focused button, and the player's choice of the bar's own item.
    QTest::keyClick(qtElement(*f.ok), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(f.einsGewaehlt, 2) << "the shortcut chooses its item";
    f.drei->waehle();
    EXPECT_EQ(f.dreiGewaehlt, 1);
    EXPECT_EQ(f.zweiGewaehlt, 0);
}

// A path too long for its label keeps its start and its end; the text is the whole path.
TEST(Pfadanzeige, KuerztInDerMitte) {
    class Pfadfenster : public Fenster {
    public:
        explicit Pfadfenster(Plattform& plattform) : Fenster(plattform, {}) {
            pfad = &pfadanzeige("", {0, 0, 1500, 255});
        }
        Beschriftung* pfad;
    };
    SkriptPlattform plattform;
    Pfadfenster f(plattform);
    const std::string lang = "/home/spieler/.wine/drive_c/Programme/Return to Castle Wolfenstein/Main/";
    f.pfad->setzeText(lang);
    EXPECT_EQ(f.pfad->text(), lang);
    const QString gezeigt = static_cast<QLabel*>(qtElement(*f.pfad))->text();
    EXPECT_LT(gezeigt.size(), static_cast<qsizetype>(lang.size()));
    EXPECT_TRUE(gezeigt.startsWith(QStringLiteral("/home"))) << gezeigt.toStdString();
    EXPECT_TRUE(gezeigt.endsWith(QStringLiteral("Main/"))) << gezeigt.toStdString();
    f.pfad->setzeText("C:\\Spiel\\");
    EXPECT_EQ(static_cast<QLabel*>(qtElement(*f.pfad))->text(), QStringLiteral("C:\\Spiel\\"));
}

}  // namespace
