// The key-bindings window: the picture's states, choosing a key in the picture
// or in the list, the keyboard, removal, and following the file as scripts and
// the editor write it.
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>
#include <algorithm>

#include "programm/zusatztexte.h"
#include "belegung/fenster/belegungsfenster.h"
#include "belegung/fenster/bindliste.h"
#include "belegung/fenster/tastaturflaeche.h"
#include "belegung/tastaturbild.h"
#include "capture/tastennamen.h"
#include "scriptfensterhilfe.h"
#include "scripts/fenster/waffenscripte.h"
#include "zusammenbau/fensterliste.h"

namespace {

// The field of the picture whose key has that name; fails when none has.
std::size_t feld(const Tastaturflaeche& bild, const std::string& name) {
    for (std::size_t i = 0; i < Tastaturfelder().size(); ++i)
        if (bild.name(i) == name) return i;
    throw std::logic_error("no field named " + name);
}

struct Belegungsumgebung : Scriptfensterumgebung {
    // The window takes the commands that only the program writes from the window list.
    Belegungsumgebung() { umgebung.fensterliste = fensterliste(); }

    Belegungsfenster& oeffne(const std::string& inhalt) {
        ordner.datei("wolfconfig_mp.cfg", inhalt);
        Belegungsfenster& f = Scriptfensterumgebung::oeffne<Belegungsfenster>();
        geladen(f);
        return f;
    }
    // Waits, with a time limit, until the window has read the file.
    static void geladen(Belegungsfenster& f) { ASSERT_TRUE(QTest::qWaitFor([&] { return !f.laedt(); }, 10000)); }
};

const std::string kDatei =
    "unbindall\n"
    "bind TAB \"+scores\"\n"
    "bind y \"+movedown\"\n"
    "bind F1 \"vote yes\"\n"
    "seta cl_language \"2\"\n"
    "\r\nbind \"k\" \"vstr primaertogk\"\r\n"
    "bind \"F1\" \"say_team hier\"\r\n";

TEST(Belegungsfenster, DasBildZeigtJedenZustand) {
    Belegungsumgebung u;
    Belegungsfenster& f = u.oeffne(kDatei);
    const Tastaturflaeche& bild = *f.bild;
    EXPECT_EQ(bild.zustand(feld(bild, "a")), Tastenzustand::Frei);
    EXPECT_EQ(bild.zustand(feld(bild, "TAB")), Tastenzustand::Spiel);
    EXPECT_EQ(bild.zustand(feld(bild, "k")), Tastenzustand::Programm);
    EXPECT_EQ(bild.zustand(feld(bild, "F1")), Tastenzustand::Mehrfach);
    EXPECT_EQ(bild.zustand(feld(bild, "MOUSE1")), Tastenzustand::Frei);
    // The Windows key has no name in the game.
    std::size_t ohneName = 0;
    for (std::size_t i = 0; i < Tastaturfelder().size(); ++i)
        if (Tastaturfelder()[i].scancode == 0xE05B) ohneName = i;
    EXPECT_EQ(bild.zustand(ohneName), Tastenzustand::OhneName);
    EXPECT_EQ(f.liste->model()->rowCount(), 4);  // one row per bound key
    EXPECT_EQ(f.titel(), zusatztext(Zusatztext::BelegungTitel, "Deutsch.txt"));
    // Drawn, the picture fills its size with the keys.
    EXPECT_FALSE(f.bild->grab().isNull());
}

TEST(Belegungsfenster, DieNamenFolgenDerTabelleDesSpiels) {
    Belegungsumgebung u;
    u.zustand.Tastatur = tastaturwert(Spielart::OriginalEnglisch);
    Belegungsfenster& f = u.oeffne(kDatei);
    // On the English table the key that carries Y on a German keyboard is z:
    // the file's y is the key that carries Z.
    const Tastaturflaeche& bild = *f.bild;
    EXPECT_EQ(bild.zustand(feld(bild, "y")), Tastenzustand::Spiel);
    EXPECT_EQ(Tastaturfelder()[feld(bild, "y")].scancode, 0x15);
}

// The port names the typing block by the desktop's layout: with a German
// layout without dead keys the key right of P is WORLD_47 and the key left of
// 1 is ^, an ordinary key there.
TEST(Belegungsfenster, DerPortBenenntTastenNachDemDesktop) {
    Belegungsumgebung u;
    u.zustand.Tastatur = tastaturwert(Spielart::Port);
    u.plattform.setzeTastenzeichen({{34, false, U'\u00FC'}, {49, false, U'^'}, {38, false, U'a'}, {21, true, 0}});
    Belegungsfenster& f = u.oeffne("bind WORLD_47 \"weapnext\"\nbind ^ \"+zoom\"\n");
    const Tastaturflaeche& bild = *f.bild;
    EXPECT_EQ(bild.zustand(feld(bild, "WORLD_47")), Tastenzustand::Spiel);
    EXPECT_EQ(bild.zustand(feld(bild, "^")), Tastenzustand::Spiel);
    EXPECT_EQ(bild.zustand(feld(bild, "a")), Tastenzustand::Frei);
    EXPECT_EQ(Tastaturfelder()[feld(bild, "WORLD_47")].scancode, 0x1A);
    EXPECT_EQ(Tastaturfelder()[feld(bild, "^")].scancode, 0x29);
    EXPECT_EQ(Tastaturfelder()[feld(bild, "PRINT")].scancode, 0xE037);
}

TEST(Belegungsfenster, BildUndListeZeigenDieselbeTaste) {
    Belegungsumgebung u;
    Belegungsfenster& f = u.oeffne(kDatei);
    Tastaturflaeche& bild = *f.bild;
    // A click on F1 in the picture selects its row in the list.
    QTest::mouseClick(&bild, Qt::LeftButton, {}, bild.feldrechteck(feld(bild, "F1")).center().toPoint());
    EXPECT_EQ(f.gewaehlteTaste(), "F1");
    QModelIndexList zeilen = f.liste->selectionModel()->selectedRows();
    ASSERT_EQ(zeilen.size(), 1);
    EXPECT_TRUE(f.cmd_entfernen->isEnabled());
    EXPECT_NE(f.lbl_auswahl->text().indexOf("say_team hier"), -1);
    // A row of the list marks its key in the picture.
    f.liste->selectionModel()->setCurrentIndex(f.liste->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(f.gewaehlteTaste(), "TAB");
    EXPECT_TRUE(bild.gewaehlt(feld(bild, "TAB")));
    EXPECT_FALSE(bild.gewaehlt(feld(bild, "F1")));
    // A free key: nothing to remove.
    QTest::mouseClick(&bild, Qt::LeftButton, {}, bild.feldrechteck(feld(bild, "a")).center().toPoint());
    EXPECT_TRUE(f.liste->selectionModel()->selectedRows().isEmpty());
    EXPECT_FALSE(f.cmd_entfernen->isEnabled());
}

TEST(Belegungsfenster, PfeiltastenEntfUndEsc) {
    Belegungsumgebung u;
    Belegungsfenster& f = u.oeffne(kDatei);
    Tastaturflaeche& bild = *f.bild;
    QTest::mouseClick(&bild, Qt::LeftButton, {}, bild.feldrechteck(feld(bild, "j")).center().toPoint());
    QTest::keyClick(&bild, Qt::Key_Right);
    EXPECT_EQ(f.gewaehlteTaste(), "k");
    u.plattform.antworte({IDYES});
    QTest::keyClick(&bild, Qt::Key_Delete);
    EXPECT_EQ(u.wolfconfig(),
              "unbindall\nbind TAB \"+scores\"\nbind y \"+movedown\"\nbind F1 \"vote yes\"\nseta cl_language \"2\"\n"
              "\r\nbind \"F1\" \"say_team hier\"\r\n");
    Belegungsumgebung::geladen(f);
    EXPECT_EQ(bild.zustand(feld(bild, "k")), Tastenzustand::Frei);
    EXPECT_EQ(f.liste->model()->rowCount(), 3);
    const QPointer<Fenster> fenster(&f);
    QTest::keyClick(&bild, Qt::Key_Escape);
    EXPECT_TRUE(Scriptfensterumgebung::entladen(fenster));
}

TEST(Belegungsfenster, NeinLaesstDieDateiStehen) {
    Belegungsumgebung u;
    Belegungsfenster& f = u.oeffne(kDatei);
    f.waehleTaste("f1");
    u.plattform.antworte({IDNO});
    f.cmd_entfernen->click();
    EXPECT_EQ(u.wolfconfig(), kDatei);
    ASSERT_EQ(u.meldungen().size(), 1u);
    EXPECT_NE(u.meldungen()[0].text.find("wolfconfig_mp.cfg: bind F1 \"vote yes\"\r\nwolfconfig_mp.cfg: bind \"F1\" \"say_team hier\""),
              std::string::npos);
}

TEST(Belegungsfenster, FolgtDerDateiNachEinemScript) {
    Belegungsumgebung u;
    Belegungsfenster& f = u.oeffne(kDatei);
    Tastaturflaeche& bild = *f.bild;
    Waffenscripte& w = u.Scriptfensterumgebung::oeffne<Waffenscripte>();
    w.opt_granate->click();
    w.Text1->setText("g");
    u.plattform.antworte({IDYES});
    w.ok->click();
    // The script window names what it appended, until the next script.
    EXPECT_EQ(w.lbl_geschrieben->toolTip(), QStringLiteral("Geschrieben: bind \"g\" \"vstr gren\""));
    EXPECT_TRUE(QTest::qWaitFor([&] { return bild.zustand(feld(bild, "g")) == Tastenzustand::Programm; }, 10000));
    // A whole new file, as the editor and a removal put it in place.
    std::filesystem::rename(u.ordner.datei("neu.cfg", "bind a \"+moveleft\"\n"), u.ordner.pfad("wolfconfig_mp.cfg"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return bild.zustand(feld(bild, "a")) == Tastenzustand::Spiel; }, 10000));
    EXPECT_EQ(bild.zustand(feld(bild, "g")), Tastenzustand::Frei);
}

// Choosing a key in the picture brings its row into the list's view,
// wherever it lies and whichever key was chosen before.
TEST(Belegungsfenster, AuswahlRolltZuIhrerZeile) {
    std::string datei = "bind a \"+moveleft\"\n";
    for (char c = 'b'; c <= 'z'; ++c) datei += "bind " + std::string(1, c) + " \"say " + c + "\"\n";
    for (int f = 2; f <= 12; ++f) datei += "bind F" + std::to_string(f) + " \"say F\"\n";
    datei += "bind F1 \"vote yes\"\n";
    Belegungsumgebung u;
    Belegungsfenster& f = u.oeffne(datei);
    Tastaturflaeche& bild = *f.bild;
    ASSERT_GT(f.liste->model()->rowCount(), 30);
    const auto sichtbar = [&f] {
        const QModelIndexList zeilen = f.liste->selectionModel()->selectedRows();
        return !zeilen.isEmpty() && std::all_of(zeilen.begin(), zeilen.end(), [&f](const QModelIndex& zeile) {
            return f.liste->viewport()->rect().contains(f.liste->visualRect(zeile));
        });
    };
    for (const char* taste : {"a", "F1", "a", "F1"}) {
        QTest::mouseClick(&bild, Qt::LeftButton, {}, bild.feldrechteck(feld(bild, taste)).center().toPoint());
        EXPECT_EQ(f.gewaehlteTaste(), taste);
        EXPECT_TRUE(sichtbar()) << taste;
    }
}

// A shortened label keeps the whole name where the player looks for it: in
// the tooltip of its key and, wide enough, in the list.
TEST(Belegungsfenster, GanzerNameImTippUndInDerListe) {
    Belegungsumgebung u;
    Belegungsfenster& f = u.oeffne("bind KP_RIGHTARROW \"+right\"\n");
    Tastaturflaeche& bild = *f.bild;
    for (const std::string name : {"KP_PGDN", "KP_RIGHTARROW", "UPARROW", "BACKSPACE"}) {
        const QPoint mitte = bild.feldrechteck(feld(bild, name)).center().toPoint();
        QHelpEvent tipp(QEvent::ToolTip, mitte, bild.mapToGlobal(mitte));
        QCoreApplication::sendEvent(&bild, &tipp);
        EXPECT_TRUE(QToolTip::text().contains(QString::fromStdString(name))) << QToolTip::text().toStdString();
    }
    QToolTip::hideText();
    EXPECT_GE(f.liste->columnWidth(Bindliste::Taste), f.liste->fontMetrics().horizontalAdvance("KP_RIGHTARROW"));
    EXPECT_EQ(f.liste->model()->index(0, Bindliste::Taste).data().toString(), "KP_RIGHTARROW");
}

TEST(Belegungsfenster, OhneDateiIstAllesFrei) {
    Belegungsumgebung u;
    Belegungsfenster& f = u.Scriptfensterumgebung::oeffne<Belegungsfenster>();
    Belegungsumgebung::geladen(f);
    EXPECT_EQ(f.liste->model()->rowCount(), 0);
    EXPECT_EQ(f.bild->zustand(feld(*f.bild, "k")), Tastenzustand::Frei);
    EXPECT_TRUE(u.meldungen().empty());
}

}  // namespace
