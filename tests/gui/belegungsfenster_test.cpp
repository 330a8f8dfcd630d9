// The key-bindings window: the picture's states, choosing a key in the picture
// or in the list, the keyboard, removal, and following the file as scripts and
// the editor write it.
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QKeyEvent>
#include <QTableView>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <new>
#include <thread>

#include "programm/zusatztexte.h"
#include "belegung/fenster/belegungsfenster.h"
#include "belegung/fenster/bindliste.h"
#include "belegung/fenster/tastaturflaeche.h"
#include "belegung/tastaturbild.h"
#include "capture/tastennamen.h"
#include "grund/leseschritte.h"
#include "grund/schreibschritte.h"
#include "platform/qt/qtfensterkern.h"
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

// The picture's surface and the list as Qt's widgets, for Qt's events.
QWidget& flaeche(const Tastaturflaeche& bild) { return *qtElement(bild.flaeche()); }
QTableView& tabelle(const Belegungsfenster& f) { return *static_cast<QTableView*>(qtElement(*f.liste)); }
// The middle of a field, as a point of the surface.
QPoint mitte(const Tastaturflaeche& bild, std::size_t feld) {
    const Punkt p = bild.feldrechteck(feld).mitte();
    return QPointF(p.x, p.y).toPoint();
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
    // Waits, with a time limit, until a removal is over and the file read anew.
    static void entfernt(Belegungsfenster& f) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.entfernt() && !f.laedt(); }, 10000));
    }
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
    EXPECT_EQ(tabelle(f).model()->rowCount(), 4);  // one row per bound key
    EXPECT_EQ(f.titel(), zusatztext(Zusatztext::BelegungTitel, "Deutsch.txt"));
    // Drawn, the picture fills its size with the keys.
    EXPECT_FALSE(flaeche(*f.bild).grab().isNull());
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
    QTest::mouseClick(&flaeche(bild), Qt::LeftButton, {}, mitte(bild, feld(bild, "F1")));
    EXPECT_EQ(f.gewaehlteTaste(), "F1");
    QModelIndexList zeilen = tabelle(f).selectionModel()->selectedRows();
    ASSERT_EQ(zeilen.size(), 1);
    EXPECT_TRUE(f.cmd_entfernen->aktiv());
    EXPECT_NE(f.lbl_auswahl->text().find("say_team hier"), std::string::npos);
    // A row of the list marks its key in the picture.
    tabelle(f).selectionModel()->setCurrentIndex(tabelle(f).model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(f.gewaehlteTaste(), "TAB");
    EXPECT_TRUE(bild.gewaehlt(feld(bild, "TAB")));
    EXPECT_FALSE(bild.gewaehlt(feld(bild, "F1")));
    // A free key: nothing to remove.
    QTest::mouseClick(&flaeche(bild), Qt::LeftButton, {}, mitte(bild, feld(bild, "a")));
    EXPECT_TRUE(tabelle(f).selectionModel()->selectedRows().isEmpty());
    EXPECT_FALSE(f.cmd_entfernen->aktiv());
}

TEST(Belegungsfenster, PfeiltastenEntfUndEsc) {
    Belegungsumgebung u;
    Belegungsfenster& f = u.oeffne(kDatei);
    Tastaturflaeche& bild = *f.bild;
    QTest::mouseClick(&flaeche(bild), Qt::LeftButton, {}, mitte(bild, feld(bild, "j")));
    QTest::keyClick(&flaeche(bild), Qt::Key_Right);
    EXPECT_EQ(f.gewaehlteTaste(), "k");
    u.plattform.antworte({IDYES});
    QTest::keyClick(&flaeche(bild), Qt::Key_Delete);
    Belegungsumgebung::entfernt(f);
    EXPECT_EQ(u.wolfconfig(),
              "unbindall\nbind TAB \"+scores\"\nbind y \"+movedown\"\nbind F1 \"vote yes\"\nseta cl_language \"2\"\n"
              "\r\nbind \"F1\" \"say_team hier\"\r\n");
    EXPECT_EQ(bild.zustand(feld(bild, "k")), Tastenzustand::Frei);
    EXPECT_EQ(tabelle(f).model()->rowCount(), 3);
    const Fensterwache fenster = f.wache();
    QTest::keyClick(&flaeche(bild), Qt::Key_Escape);
    EXPECT_TRUE(Scriptfensterumgebung::entladen(fenster));
}

TEST(Belegungsfenster, NeinLaesstDieDateiStehen) {
    Belegungsumgebung u;
    Belegungsfenster& f = u.oeffne(kDatei);
    f.waehleTaste("f1");
    u.plattform.antworte({IDNO});
    f.cmd_entfernen->klicke();
    Belegungsumgebung::entfernt(f);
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
    w.opt_granate->klicke();
    w.Text1->setzeText("g");
    u.plattform.antworte({IDYES});
    w.ok->klicke();
    // The script window names what it appended, until the next script.
    EXPECT_EQ(w.lbl_geschrieben->tipp(), "Geschrieben: bind \"g\" \"vstr gren\"");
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
    ASSERT_GT(tabelle(f).model()->rowCount(), 30);
    const auto sichtbar = [&f] {
        const QModelIndexList zeilen = tabelle(f).selectionModel()->selectedRows();
        return !zeilen.isEmpty() && std::all_of(zeilen.begin(), zeilen.end(), [&f](const QModelIndex& zeile) {
            return tabelle(f).viewport()->rect().contains(tabelle(f).visualRect(zeile));
        });
    };
    for (const char* taste : {"a", "F1", "a", "F1"}) {
        QTest::mouseClick(&flaeche(bild), Qt::LeftButton, {}, mitte(bild, feld(bild, taste)));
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
        const QPoint punkt = mitte(bild, feld(bild, name));
        QHelpEvent tipp(QEvent::ToolTip, punkt, flaeche(bild).mapToGlobal(punkt));
        QCoreApplication::sendEvent(&flaeche(bild), &tipp);
        EXPECT_TRUE(QToolTip::text().contains(QString::fromStdString(name))) << QToolTip::text().toStdString();
    }
    QToolTip::hideText();
    EXPECT_GE(tabelle(f).columnWidth(Bindliste::Taste), tabelle(f).fontMetrics().horizontalAdvance("KP_RIGHTARROW"));
    EXPECT_EQ(tabelle(f).model()->index(0, Bindliste::Taste).data().toString(), "KP_RIGHTARROW");
}

// What the program reads and writes, watched through the read and write
// steps: on which threads, held back while a test looks at the window, or
// failing as an exhausted memory would.
struct Lesewacht {
    Lesewacht() {
        Zustand& z = zustand();
        z.faeden.clear();
        z.halten = z.gehalten = z.speicherAus = false;
        z.stuecke = 0;
        setzeLesebeobachter(&gelesen);
        setzeSchrittbeobachter(&geschrieben);
    }
    ~Lesewacht() {
        setzeLesebeobachter(nullptr);
        setzeSchrittbeobachter(nullptr);
    }
    struct Zustand {
        std::mutex sperre;
        std::set<std::thread::id> faeden;       // every thread that read or wrote
        std::atomic<bool> halten = false;       // a read waits until this is false again
        std::atomic<bool> gehalten = false;     // a read is waiting
        std::atomic<bool> speicherAus = false;  // a read of wolfconfig_mp.cfg finds no memory
        std::atomic<int> stuecke = 0;           // pieces of wolfconfig_mp.cfg read
    };
    static Zustand& zustand() {
        static Zustand z;
        return z;
    }
    static std::set<std::thread::id> faeden() {
        const std::lock_guard<std::mutex> halt(zustand().sperre);
        return zustand().faeden;
    }
    static void notiere() {
        const std::lock_guard<std::mutex> halt(zustand().sperre);
        zustand().faeden.insert(std::this_thread::get_id());
    }
    static void gelesen(std::string_view datei) {
        notiere();
        Zustand& z = zustand();
        if (datei.ends_with("wolfconfig_mp.cfg")) {
            ++z.stuecke;
            if (z.speicherAus) throw std::bad_alloc();
        }
        // Held with a time limit, so that a failing test never hangs.
        for (const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             z.halten && std::chrono::steady_clock::now() < ende;) {
            z.gehalten = true;
            std::this_thread::yield();
        }
        z.gehalten = false;
    }
    static void geschrieben(std::string_view) { notiere(); }
};

// The removal reads and writes on a thread of its own: while it reads, the
// window goes on answering events and its Remove is off; then the file is
// rewritten and the window shows it.
TEST(Belegungsfenster, EntfernenLiestUndSchreibtNebenDemFenster) {
    Belegungsumgebung u;
    Belegungsfenster& f = u.oeffne(kDatei);
    Lesewacht wacht;
    f.waehleTaste("k");
    Lesewacht::zustand().halten = true;
    u.plattform.antworte({IDYES});
    f.cmd_entfernen->klicke();
    ASSERT_TRUE(QTest::qWaitFor([] { return Lesewacht::zustand().gehalten.load(); }, 10000)) << "no read began";
    bool ereignis = false;
    QTimer::singleShot(0, &qtFlaeche(f), [&ereignis] { ereignis = true; });
    EXPECT_TRUE(QTest::qWaitFor([&ereignis] { return ereignis; }, 5000)) << "the window's thread waited for the read";
    EXPECT_TRUE(f.entfernt());
    EXPECT_FALSE(f.cmd_entfernen->aktiv());
    EXPECT_TRUE(u.meldungen().empty()) << "asked before the files were read";
    Lesewacht::zustand().halten = false;
    Belegungsumgebung::entfernt(f);
    EXPECT_EQ(u.wolfconfig(), "unbindall\nbind TAB \"+scores\"\nbind y \"+movedown\"\nbind F1 \"vote yes\"\n"
                              "seta cl_language \"2\"\n\r\nbind \"F1\" \"say_team hier\"\r\n");
    EXPECT_EQ(u.meldungen().size(), 1u);  // the question, and nothing after it
    EXPECT_EQ(f.bild->zustand(feld(*f.bild, "k")), Tastenzustand::Frei);
    const std::set<std::thread::id> faeden = Lesewacht::faeden();
    EXPECT_FALSE(faeden.empty());
    EXPECT_EQ(faeden.count(std::this_thread::get_id()), 0u) << "read or written on the window's thread";
}

// Memory running out while a thread reads is a box, and the program goes on:
// the window's reading shows it once while the shortage lasts, and so does a
// removal, which writes nothing.
TEST(Belegungsfenster, SpeichermangelBeimLesenIstEineMeldung) {
    Belegungsumgebung u;
    Belegungsfenster& f = u.oeffne(kDatei);
    Lesewacht wacht;
    Lesewacht::zustand().speicherAus = true;
    const Meldung mangel = speichermangelMeldung(u.ordner.pfad("wolfconfig_mp.cfg"), "Deutsch.txt");

    f.waehleTaste("k");
    u.plattform.antworte({IDYES});
    f.cmd_entfernen->klicke();
    Belegungsumgebung::entfernt(f);
    EXPECT_EQ(u.wolfconfig(), kDatei);
    ASSERT_FALSE(u.meldungen().empty());
    EXPECT_EQ(u.meldungen().front(), mangel);
    EXPECT_EQ(u.plattform.offeneAntworten(), 1u) << "asked with nothing read";

    u.plattform.vergiss();
    Lesewacht::zustand().speicherAus = false;
    f.neuLaden();
    Belegungsumgebung::geladen(f);
    EXPECT_EQ(tabelle(f).model()->rowCount(), 4);
    EXPECT_TRUE(u.meldungen().empty());

    Lesewacht::zustand().speicherAus = true;
    for (int lesen = 1; lesen <= 2; ++lesen) {
        SCOPED_TRACE("reading " + std::to_string(lesen) + " while memory is short");
        f.neuLaden();
        Belegungsumgebung::geladen(f);
        EXPECT_EQ(u.meldungen(), std::vector<Meldung>{mangel});
        EXPECT_EQ(f.lbl_datei->text(), mangel.text);
        EXPECT_EQ(tabelle(f).model()->rowCount(), 0);
    }
}

// A file beyond any real configuration is not drawn; the window says why,
// and draws it again once it is back to a size that a configuration has.
TEST(Belegungsfenster, ZuGrosseDateiWirdNichtGezeichnet) {
    Belegungsumgebung u;
    const std::string pfad = u.ordner.datei("wolfconfig_mp.cfg", kDatei);
    std::filesystem::resize_file(nativerPfad(pfad), kBelegungHoechstgroesse + 1);
    Belegungsfenster& f = u.Scriptfensterumgebung::oeffne<Belegungsfenster>();
    Belegungsumgebung::geladen(f);
    EXPECT_EQ(f.lbl_datei->text(),
              einsetzen(zusatztext(Zusatztext::BelegungZuGross, "Deutsch.txt"),
                        {pfad, std::to_string(kBelegungHoechstgroesse + 1), std::to_string(kBelegungHoechstgroesse)}));
    EXPECT_EQ(tabelle(f).model()->rowCount(), 0);
    EXPECT_FALSE(f.cmd_entfernen->aktiv());
    EXPECT_TRUE(u.meldungen().empty());

    std::filesystem::resize_file(nativerPfad(pfad), kBelegungHoechstgroesse);
    EXPECT_TRUE(QTest::qWaitFor([&f] { return !f.laedt() && tabelle(f).model()->rowCount() == 4; }, 10000));
    EXPECT_EQ(f.lbl_datei->text(), pfad);
}

// A folder where wolfconfig_mp.cfg belongs is named as one, in the window
// and in the editor; nothing is written into it or over it.
TEST(Belegungsfenster, OrdnerStattDerDatei) {
    Belegungsumgebung u;
    const std::string pfad = u.ordner.pfad("wolfconfig_mp.cfg");
    std::filesystem::create_directory(nativerPfad(pfad));
    const Meldung ordner = lesefehlerMeldung(dateifehler(pfad, EISDIR), "Deutsch.txt");
    EXPECT_EQ(ordner.text, einsetzen(zusatztext(Zusatztext::Ordner, "Deutsch.txt"),
                                     {pfad, std::generic_category().message(EISDIR)}));
    Belegungsfenster& f = u.Scriptfensterumgebung::oeffne<Belegungsfenster>();
    Belegungsumgebung::geladen(f);
    EXPECT_EQ(f.lbl_datei->text(), ordner.text);
    EXPECT_EQ(tabelle(f).model()->rowCount(), 0);
}

// Rewrites in a burst are read a few times, not once each, and the window
// ends with the last of them.
TEST(Belegungsfenster, EineFolgeVonAenderungenWirdSeltenGelesen) {
    Belegungsumgebung u;
    Belegungsfenster& f = u.oeffne(kDatei);
    Lesewacht wacht;
    f.neuLaden();
    Belegungsumgebung::geladen(f);
    const int jeLesung = Lesewacht::zustand().stuecke.exchange(0);  // the read steps of one read
    ASSERT_GT(jeLesung, 0);
    constexpr int kAenderungen = 400;
    const auto anfang = std::chrono::steady_clock::now();
    std::thread schreiber([&u] {
        for (int i = 0; i < kAenderungen; ++i) {
            const std::string neu = u.ordner.datei("neu.cfg", "bind a \"say " + std::to_string(i) + "\"\n");
            std::filesystem::rename(nativerPfad(neu), nativerPfad(u.ordner.pfad("wolfconfig_mp.cfg")));
        }
    });
    schreiber.join();
    const std::string letzte = "say " + std::to_string(kAenderungen - 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.laedt() && f.stand().bindDer("a") && f.stand().bindDer("a")->befehl == letzte; },
                                10000));
    const auto dauer = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - anfang);
    // A read for each pause of the changes and one for each second they go on, however many there are.
    const int lesungen = Lesewacht::zustand().stuecke / jeLesung;
    EXPECT_LE(lesungen, 3 + dauer.count() / 150) << "in " << dauer.count() << " ms";
}

// Other files coming and going in the folder, the lock file of a write
// among them, neither keep the window from showing a new text of the file
// nor make it read the file again and again.
TEST(Belegungsfenster, AndereDateienImOrdnerHaltenNichtAuf) {
    Belegungsumgebung u;
    Belegungsfenster& f = u.oeffne(kDatei);
    std::atomic<bool> weiter = true;
    std::atomic<int> runden = 0;
    std::thread andere([&] {
        const auto sperre = nativerPfad(u.ordner.pfad("wolfconfig_mp.cfg.quorvel-sperre"));
        const auto notiz = nativerPfad(u.ordner.pfad("notiz.txt"));
        while (weiter) {
            std::ofstream(sperre) << "";
            std::ofstream(notiz) << runden.load();
            std::filesystem::remove(sperre);
            std::filesystem::remove(notiz);
            ++runden;
        }
    });
    const std::string neu = u.ordner.datei("neu.cfg", "bind a \"+moveleft\"\n");
    std::filesystem::rename(nativerPfad(neu), nativerPfad(u.ordner.pfad("wolfconfig_mp.cfg")));
    const bool gezeigt = QTest::qWaitFor(
        [&f] { return !f.laedt() && tabelle(f).model()->rowCount() == 1 && f.stand().bindDer("a"); }, 5000);
    const int lesungen = f.gezeigt();
    const int bisher = runden;
    const bool gelaufen = QTest::qWaitFor([&] { return runden > bisher + 200; }, 10000);
    weiter = false;
    andere.join();
    EXPECT_TRUE(gezeigt);
    EXPECT_TRUE(gelaufen);
    EXPECT_EQ(f.gezeigt(), lesungen) << "read and shown again";
}

TEST(Belegungsfenster, OhneDateiIstAllesFrei) {
    Belegungsumgebung u;
    Belegungsfenster& f = u.Scriptfensterumgebung::oeffne<Belegungsfenster>();
    Belegungsumgebung::geladen(f);
    EXPECT_EQ(tabelle(f).model()->rowCount(), 0);
    EXPECT_EQ(f.bild->zustand(feld(*f.bild, "k")), Tastenzustand::Frei);
    EXPECT_TRUE(u.meldungen().empty());
}

}  // namespace
