// The key-bindings window on a screen of 1280 x 800 pixels, at the scale the
// test runs at: CTest runs these tests at scale 1 and 2 on such a screen
// (QT_SCALE_FACTOR, the offscreen desktop's configuration file in
// tests/fixtures), and not in the ordinary run of the window tests. Opened
// from the start window, the window lies wholly on the screen, every key's
// label reads whole at a legible size, and the picture grows with the window.
// The removal's question at its largest lies on the screen with its buttons.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QScreen>

#include "start/fenster/startfenster.h"
#include "belegung/bindentfernen.h"
#include "belegung/fenster/belegungsfenster.h"
#include "belegung/fenster/tastaturflaeche.h"
#include "belegung/tastaturbild.h"
#include "gui/programmumgebung.h"
#include "platform/qt/meldungsbox.h"

namespace {

// For the original German game, and for the port on a German layout, whose
// letters beyond ASCII are WORLD_ keys.
TEST(Bildschirm, BelegungsfensterGanzAufDemBildschirmUndLesbar) {
    for (const char* tastatur : {"0", "5"}) {
        SCOPED_TRACE(std::string("game ") + tastatur);
        Programmumgebung p;
        p.eingerichtet("Englisch.txt", tastatur);
        p.plattform.setzeTastenzeichen(
            {{34, false, U'\u00FC'}, {47, false, U'\u00F6'}, {48, false, U'\u00E4'}, {20, false, U'\u00DF'}});
        p.spiel.datei("wolfconfig_mp.cfg", "bind KP_PGDN \"+back\"\r\nbind SEMICOLON \"say ja\"\r\n");
        p.fenster.zeigeNichtmodal<Startfenster>();
        Startfenster& start = p.geladen<Startfenster>();
        qtFlaeche(start).activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&qtFlaeche(start)));
        const QScreen& bildschirm = *qtFlaeche(start).screen();
        const double massstab = bildschirm.devicePixelRatio();
        ASSERT_EQ(bildschirm.geometry().size() * massstab, QSize(1280, 800)) << "run by CTest on its screen";

        start.mnu_belegung->waehle();
        Belegungsfenster& f = p.geladen<Belegungsfenster>();
        ASSERT_TRUE(QTest::qWaitFor([&f] { return !f.laedt(); }, 10000));
        EXPECT_TRUE(bildschirm.availableGeometry().contains(f.frameGeometry()))
            << "window " << f.frameGeometry().x() << "," << f.frameGeometry().y() << " " << f.frameGeometry().width()
            << "x" << f.frameGeometry().height() << " at scale " << massstab;

        const Tastaturflaeche& bild = *f.bild;
        EXPECT_GE(bild.kleinsteSchrift() * massstab, 9);
        for (std::size_t i = 0; i < Tastaturfelder().size(); ++i) {
            const std::string name = bild.name(i).value_or("(no name)");
            EXPECT_TRUE(bild.beschriftungPasst(i)) << name << " at scale " << massstab;
            EXPECT_GE(bild.schriftgroesse(i), bild.kleinsteSchrift()) << name;
        }

        // Larger, the window draws larger keys, and the labels still fit.
        const double vorher = bild.feldrechteck(0).width();
        f.resize(f.size() + QSize(200, 100));
        EXPECT_GT(bild.feldrechteck(0).width(), vorher);
        for (std::size_t i = 0; i < Tastaturfelder().size(); ++i) EXPECT_TRUE(bild.beschriftungPasst(i)) << i;

        // A file too large to draw: the window says so and stays on the screen.
        f.resize(f.size() - QSize(200, 100));
        std::filesystem::resize_file(nativerPfad(p.spiel.pfad("wolfconfig_mp.cfg")), kBelegungHoechstgroesse + 1);
        f.neuLaden();
        ASSERT_TRUE(QTest::qWaitFor([&f] { return !f.laedt() && f.stand().zuGross; }, 10000));
        QCoreApplication::processEvents();
        EXPECT_TRUE(bildschirm.availableGeometry().contains(f.frameGeometry()))
            << "window with its message " << f.frameGeometry().width() << "x" << f.frameGeometry().height();
    }
}

// Twenty commands at the length the question shows, without a blank to
// break them at, and the count of the rest: in both languages the box lies
// wholly on the screen, its buttons within it.
TEST(Bildschirm, EntfernenFrageGanzAufDemBildschirm) {
    for (const char* catalog : {"Deutsch.txt", "Englisch.txt"}) {
        SCOPED_TRACE(catalog);
        Programmumgebung p;
        std::string datei;
        for (int i = 0; i < 25; ++i) datei += "bind k \"say_team " + std::string(1000, 'W') + "\"\n";
        p.spiel.datei("wolfconfig_mp.cfg", datei);
        Programmzustand zustand;
        zustand.Spielpfad = p.spiel.spielpfad();
        zustand.Catalogdatei = catalog;
        const Entfernung entfernung = Entfernungvorbereiten(zustand, "k");
        ASSERT_TRUE(entfernung.frage);
        Meldungsbox box(*entfernung.frage, "QuorvelRTCW");
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        const QRect flaeche = box.screen()->availableGeometry();
        const double massstab = box.screen()->devicePixelRatio();
        EXPECT_LE(box.frameGeometry().width(), flaeche.width()) << "at scale " << massstab;
        EXPECT_LE(box.frameGeometry().height(), flaeche.height()) << "at scale " << massstab;
        for (QAbstractButton* knopf : box.buttons())
            EXPECT_TRUE(box.rect().contains(QRect(knopf->mapTo(&box, QPoint(0, 0)), knopf->size())))
                << knopf->text().toStdString() << " at scale " << massstab;
    }
}

}  // namespace
