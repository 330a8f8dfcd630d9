// The program start end to end: first run, normal start, catalog failure,
// settings that cannot be written, and the start window's own handlers.
#include <gtest/gtest.h>

#include <QTest>

#include <QStorageInfo>
#include <fstream>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "start/fenster/einstellungen_fenster.h"
#include "fensterumgebung/menuetasten.h"
#include "start/fenster/splashscreen.h"
#include "start/fenster/sprachfenster.h"
#include "start/fenster/startfenster.h"
#include "scripts/fenster/anderescripte.h"
#include "scripts/fenster/character.h"
#include "scripts/fenster/chatscripte.h"
#include "editor/fenster/editorfenster.h"
#include "scripts/fenster/namensscript.h"
#include "scripts/fenster/radioscripte.h"
#include "scripts/fenster/vol.h"
#include "scripts/fenster/waffenscripte.h"
#include "start/fenster/verzeichnisfenster.h"
#include "programm/zusatztexte.h"
#include "grund/hilfsdateien.h"
#include "grund/satzvermerk.h"
#include "gui/programmumgebung.h"

namespace {

// The exec line that every first run appends to the game's autoexec.cfg; the expected file
// contents below always follow it with "\r\n".
const std::string kExec(kExeczeile);

// Each test gets a fresh Programmumgebung from its constructor: a program folder holding the
// catalogs and the alias source, an empty game folder, a default state and a scripted platform
// that records every box instead of showing it.
struct Programmstart : ::testing::Test, Programmumgebung {
    // The start window shows non-modally, so every language, directory or question window it opens
    // on the way must already be scripted with beiModal or antworte. When the start gives up,
    // ProgrammEnde leaves from zeigeNichtmodal, and geladen is never reached.
    Startfenster& starte() {
        fenster.zeigeNichtmodal<Startfenster>();
        return geladen<Startfenster>();
    }

    // Language window: pick an option (or none: leave the design-time choice) and press OK.
    void waehleSprache(Optionsknopf* Sprachfenster::*option) {
        // The handler is queued on the scripted platform and runs when a modal window opens. The
        // reference dynamic_cast throws std::bad_cast if another window comes first, so a wrong
        // order of windows fails the test loudly.
        plattform.beiModal([option](Fenster& f) {
            auto& sprache = dynamic_cast<Sprachfenster&>(f);
            if (option) QTest::mouseClick(qtElement(*(sprache.*option)), Qt::LeftButton);
            QTest::mouseClick(qtElement(*sprache.cmd_ok), Qt::LeftButton);
        });
    }

    // Directory window: go to the game directory, select a file and press OK.
    void waehleDatei(const std::string& name) {
        plattform.beiModal([this, name](Fenster& f) {
            auto& verzeichnis = dynamic_cast<Verzeichnisfenster&>(f);
            // The list only holds files after Dir_Change has read the game folder, so findItems
            // below would otherwise find nothing.
            verzeichnis.Dir_Change(QString::fromStdString(spiel.wurzel().string()));
            const auto treffer = verzeichnis.File->findItems(QString::fromStdString(name), Qt::MatchExactly);
            // A failed ASSERT only returns from this lambda. OK is then never clicked and the test
            // goes on with the directory window still open.
            ASSERT_EQ(treffer.size(), 1);
            verzeichnis.File->setCurrentItem(treffer.front());
            QTest::mouseClick(verzeichnis.OK, Qt::LeftButton);
        });
    }

    // Reads the settings from the program folder. Tests that move einstellungsordner elsewhere
    // read that folder directly.
    std::string einstellungen() const { return lies(programm.pfad("quorvel_rtcw.cfg")); }
};

TEST_F(Programmstart, ErsterStartAufDeutsch) {
    spiel.datei("autoexec.cfg", "bind x y\n");
    waehleSprache(&Sprachfenster::opt_deutsch);
    waehleDatei("autoexec.cfg");
    Startfenster& start = starte();

    EXPECT_EQ(plattform.meldungen(), (std::vector<Meldung>{{"D52", "D53", Symbol::Information, Knoepfe::OK},
                                                           {"D48", std::nullopt, Symbol::Keins, Knoepfe::OK},
                                                           {"D49", std::nullopt, Symbol::Keins, Knoepfe::OK}}));
    // The settings file holds three CRLF-ended lines: the game path, the keyboard table number and
    // the catalog file.
    EXPECT_EQ(einstellungen(), spiel.spielpfad() + "\r\n0\r\nDeutsch.txt\r\n");
    // The player's own "bind x y\n" is kept. The first run appends a CRLF, the exec line and
    // another CRLF after it.
    EXPECT_EQ(lies(spiel.pfad("autoexec.cfg")), "bind x y\n\r\n" + kExec + "\r\n");
    EXPECT_EQ(lies(spiel.pfad("bindalias_rtcw.cfg")), kTestalias);
    // The first run shows the bare product name. A later start shows the version as well (see the
    // next tests).
    EXPECT_EQ(start.titel(), "QuorvelRTCW");
    EXPECT_EQ(start.knopf<Character>()->text(), "D16");
    EXPECT_TRUE(start.kern().sichtbar());
    // Both queued modal handlers were used up, so no other modal window opened during the start.
    EXPECT_EQ(plattform.offeneAktionen(), 0u);
}

TEST_F(Programmstart, PipeStattEinerDateiHaeltDenStartNichtAuf) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no named pipes in its folders";
#else
    // A pipe in place of the alias source, the alias copy and the game's
    // config: the start reads none of them, says so and shows its window.
    eingerichtet();
    spiel.datei("autoexec.cfg", kExec + "\r\n");
    // Each of the three files is removed and replaced by a FIFO. Opening a FIFO for reading blocks
    // until a writer comes, so a start that opened one plainly would hang here.
    for (const std::string& pipe : {programm.pfad("bindalias_rtcw.cfg"), spiel.pfad("bindalias_rtcw.cfg"),
                                    spiel.pfad("wolfconfig_mp.cfg")}) {
        std::filesystem::remove(pipe);
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0) << pipe;
    }
    Startfenster& start = starte();
    EXPECT_TRUE(start.kern().sichtbar());
    // Only two boxes appear: the D49 hint and a box naming the alias file.
    ASSERT_EQ(plattform.meldungen().size(), 2u);
    EXPECT_EQ(plattform.meldungen()[0].text, "D49");
    EXPECT_NE(plattform.meldungen()[1].text.find("bindalias_rtcw.cfg"), std::string::npos);
    // The FIFO in the game folder is still a FIFO, so the start neither copied onto it nor
    // replaced it.
    EXPECT_TRUE(std::filesystem::is_fifo(spiel.pfad("bindalias_rtcw.cfg")));
#endif
}

TEST_F(Programmstart, DerNaechsteStartFragtNichtsUndSchreibtNichts) {
    spiel.datei("autoexec.cfg", "");
    waehleSprache(&Sprachfenster::opt_deutsch);
    waehleDatei("autoexec.cfg");
    starte();
    // The first start window and state are discarded, so the second start works from the written
    // settings file alone, as a new program run would.
    delete fenster.geladen<Startfenster>();
    // Forgets what the platform recorded, so the check at 121 sees only the second start's boxes.
    plattform.vergiss();

    const std::string autoexecVorher = lies(spiel.pfad("autoexec.cfg"));
    // The alias copy's write time is compared afterwards to prove the second start did not rewrite
    // it.
    const auto zeitVorher = std::filesystem::last_write_time(spiel.pfad("bindalias_rtcw.cfg"));
    Programmzustand neu;
    zustand = neu;
    Startfenster& start = starte();
    EXPECT_TRUE(plattform.meldungen().empty());
    EXPECT_EQ(start.titel(), "QuorvelRTCW V0.4.0");
    EXPECT_EQ(lies(spiel.pfad("autoexec.cfg")), autoexecVorher);
    EXPECT_EQ(std::filesystem::last_write_time(spiel.pfad("bindalias_rtcw.cfg")), zeitVorher);
}

// Installed for every user, the data lies apart from the settings, which go to
// the player's configuration folder: the first run makes it, the next start
// reads it, the settings window writes it; the data folder gets nothing.
TEST_F(Programmstart, EinstellungenImOrdnerDesSpielers) {
    TempOrdner heim;
    // The folder does not exist yet. The first run has to create both .config and quorvelrtcw.
    const auto ordner = heim.wurzel() / ".config" / "quorvelrtcw";
    plattform.werte().einstellungsordner = ordner;
    spiel.datei("autoexec.cfg", kExec + "\r\n");
    waehleSprache(&Sprachfenster::opt_deutsch);
    waehleDatei("autoexec.cfg");
    starte();
    EXPECT_EQ(lies(ordner / "quorvel_rtcw.cfg"), spiel.spielpfad() + "\r\n0\r\nDeutsch.txt\r\n");
    // The settings go to einstellungsordner only, never to the program folder.
    EXPECT_FALSE(gibtEs(programm.pfad("quorvel_rtcw.cfg")));

    delete fenster.geladen<Startfenster>();
    plattform.vergiss();
    zustand = Programmzustand();
    Startfenster& start = starte();
    EXPECT_TRUE(plattform.meldungen().empty());
    EXPECT_EQ(start.titel(), "QuorvelRTCW V0.4.0");

    plattform.beiModal([](Fenster& f) {
        auto& einstellungen = dynamic_cast<Einstellungsfenster&>(f);
        QWidget* englisch = qtElement(*einstellungen.opt_spr_englisch);
        // QTest clicks the widget's centre by default. This click aims 6 pixels from the left edge
        // at mid height instead.
        QTest::mouseClick(englisch, Qt::LeftButton, {}, QPoint(6, englisch->height() / 2));
        QTest::mouseClick(qtElement(*einstellungen.cmd_ok), Qt::LeftButton);
    });
    start.mnu_einstellungen->waehle();
    // The settings window writes the keyboard line as " 0 " with a space on each side, unlike the
    // first run's "0", and it writes the catalog name it was given.
    EXPECT_EQ(lies(ordner / "quorvel_rtcw.cfg"), spiel.spielpfad() + "\r\n 0 \r\nEnglisch.txt\r\n");
    EXPECT_FALSE(gibtEs(programm.pfad("quorvel_rtcw.cfg")));
}

TEST_F(Programmstart, SchliessfeldDesSprachfenstersWaehltEnglisch) {
    spiel.datei("autoexec.cfg", kExec + "\r\n");
    // Closing the language window's Qt surface acts as its close box, without OK.
    plattform.beiModal([](Fenster& f) { qtFlaeche(f).close(); });
    waehleDatei("autoexec.cfg");
    Startfenster& start = starte();
    EXPECT_EQ(zustand.Catalogdatei, "Englisch.txt");
    EXPECT_EQ(start.cmd_beenden->text(), "E8");
    EXPECT_EQ(einstellungen(), spiel.spielpfad() + "\r\n0\r\nEnglisch.txt\r\n");
}

TEST_F(Programmstart, OhneSpielordnerEndetDasProgramm) {
    // No option is clicked, so the design-time choice applies. The English E54/E55 box below shows
    // that this choice is the English catalog.
    waehleSprache(nullptr);
    plattform.beiModal([](Fenster& f) { QTest::mouseClick(dynamic_cast<Verzeichnisfenster&>(f).Abbruch, Qt::LeftButton); });
    EXPECT_THROW(starte(), ProgrammEnde);
    // Cancelling the directory window ends the program with an error box, and nothing is written
    // to the settings.
    EXPECT_EQ(plattform.meldungen().back(), (Meldung{"E54", "E55", Symbol::Fehler, Knoepfe::OK}));
    EXPECT_FALSE(gibtEs(programm.pfad("quorvel_rtcw.cfg")));

    // The close box of the directory window leaves "nichts" too.
    plattform.vergiss();
    waehleSprache(nullptr);
    plattform.beiModal([](Fenster& f) { qtFlaeche(f).close(); });
    EXPECT_THROW(starte(), ProgrammEnde);
    EXPECT_EQ(plattform.meldungen().back().text, "E54");
}

// Only a file named exactly "autoexec.cfg" is accepted. The three names differ only in case or are
// hidden, and the count of 3 at 195 needs a file system that tells names apart by case.
TEST_F(Programmstart, VerzeichnisfensterNimmtNurAutoexecCfg) {
    spiel.datei("Autoexec.cfg", "");
    spiel.datei("AUTOEXEC.CFG", "");
    spiel.datei(".versteckt.cfg", "");
    // Catalog entry 24 gives the file group's frame title, as the check at 194 shows.
    zustand.Catalog[24] = "Rahmen";
    auto& verzeichnis = fenster.lade<Verzeichnisfenster>();
    std::string gewaehlt = "nichts";
    QObject::connect(&verzeichnis, &Verzeichnisfenster::ordnerGewaehlt,
                     [&gewaehlt](const std::string& spielpfad) { gewaehlt = spielpfad; });
    verzeichnis.Dir_Change(QString::fromStdString(spiel.wurzel().string()));
    EXPECT_EQ(verzeichnis.Datei->title(), "Rahmen");
    // The three files are Autoexec.cfg, AUTOEXEC.CFG and .versteckt.cfg.
    EXPECT_EQ(verzeichnis.File->count(), 3);  // hidden files are listed too

    verzeichnis.OK_Click();  // nothing selected
    for (const char* name : {"Autoexec.cfg", "AUTOEXEC.CFG"}) {
        verzeichnis.File->setCurrentItem(verzeichnis.File->findItems(name, Qt::MatchExactly).front());
        verzeichnis.OK_Click();
    }
    // None of the three OK clicks chose a folder or showed a box. The window stays loaded.
    EXPECT_EQ(gewaehlt, "nichts");
    EXPECT_EQ(fenster.geladen<Verzeichnisfenster>(), &verzeichnis);
    EXPECT_TRUE(plattform.meldungen().empty());

    spiel.datei("autoexec.cfg", "");
    // The folder is read again so the list picks up the newly made lowercase file.
    verzeichnis.Dir_Change(QString::fromStdString(spiel.wurzel().string()));
    verzeichnis.File->setCurrentItem(verzeichnis.File->findItems("autoexec.cfg", Qt::MatchExactly).front());
    verzeichnis.OK_Click();
    // With the exact name, ordnerGewaehlt carries the game path and the window unloads itself.
    EXPECT_EQ(gewaehlt, spiel.spielpfad());
    EXPECT_EQ(fenster.geladen<Verzeichnisfenster>(), nullptr);
}

TEST_F(Programmstart, ErsterStartNimmtDasTastaturlayoutDesDesktops) {
    spiel.datei("autoexec.cfg", kExec + "\r\n");
    // Without a game config, the desktop's "us" layout gives keyboard table 1, and the design-time
    // language gives Englisch.txt.
    plattform.setzeTastaturlayout("us");
    waehleSprache(nullptr);
    waehleDatei("autoexec.cfg");
    starte();
    EXPECT_EQ(zustand.Tastatur, 1);
    EXPECT_EQ(einstellungen(), spiel.spielpfad() + "\r\n1\r\nEnglisch.txt\r\n");
}

// The original game's language setting names its key table, whatever the desktop's layout.
TEST_F(Programmstart, ErsterStartNimmtDieTabelleDesGefundenenSpiels) {
    spiel.datei("autoexec.cfg", kExec + "\r\n");
    spiel.datei("wolfconfig_mp.cfg", "bind TAB \"+scores\"\nseta cl_language \"1\"\n");
    plattform.setzeTastaturlayout("de");
    waehleSprache(nullptr);
    waehleDatei("autoexec.cfg");
    starte();
    // The game's cl_language "1" yields table 2, even though the desktop reports "de".
    EXPECT_EQ(zustand.Tastatur, 2);
    EXPECT_EQ(einstellungen(), spiel.spielpfad() + "\r\n2\r\nEnglisch.txt\r\n");
}

TEST_F(Programmstart, VerzeichnisfensterOeffnetBeimGefundenenSpielordner) {
    const std::filesystem::path rechner = std::filesystem::path(QUORVEL_FIXTURES) / "spielsuche";
    // The search runs over the fixture tree: the home folder and root both point inside it, so no
    // real folders are searched.
    umgebung.suchorte.heim = rechner / "home" / "spieler";
    umgebung.suchorte.wurzel = rechner;
    const QString wolf = QString::fromStdString((umgebung.suchorte.heim / ".wolf" / "main").string());
    const QString steam = QString::fromStdString(
        (rechner / "mnt/spiele/SteamLibrary/steamapps/common/Return To Castle Wolfenstein/Main").string());
    auto& verzeichnis = fenster.lade<Verzeichnisfenster>();
    // The search runs off the window's thread; the window is there at once.
    EXPECT_EQ(verzeichnis.pfad(), QDir::toNativeSeparators(QDir::currentPath()));
    // qWaitFor keeps processing events while it polls, for up to 10000 ms, so the search's results
    // can reach the window.
    ASSERT_TRUE(QTest::qWaitFor([&verzeichnis] { return !verzeichnis.sucht(); }, 10000)) << "the search did not end";
    EXPECT_EQ(verzeichnis.pfad(), wolf);
    EXPECT_EQ(verzeichnis.Drive->currentText(), wolf);
    // The drive list holds at least five entries, and the found Steam folder sits at index 3.
    ASSERT_GE(verzeichnis.Drive->count(), 5);
    EXPECT_EQ(verzeichnis.Drive->itemText(3), steam);
    EXPECT_EQ(verzeichnis.File->count(), 1);  // wolfconfig_mp.cfg

    // Picking a drive list entry moves the window to that folder. That Main folder holds no files.
    verzeichnis.Drive->setCurrentIndex(3);
    EXPECT_EQ(verzeichnis.pfad(), steam);
    EXPECT_EQ(verzeichnis.File->count(), 0);
    // Any other folder shows its drive.
    verzeichnis.Dir_Change(QString::fromStdString(spiel.wurzel().string()));
    // For a folder the search did not find, the drive box shows the root of the storage the folder
    // lies on.
    EXPECT_EQ(verzeichnis.Drive->currentText(), QStorageInfo(verzeichnis.pfad()).rootPath());
}

TEST_F(Programmstart, SucheBewegtNichtWasDerSpielerGewaehltHat) {
    const std::filesystem::path rechner = std::filesystem::path(QUORVEL_FIXTURES) / "spielsuche";
    umgebung.suchorte.heim = rechner / "home" / "spieler";
    umgebung.suchorte.wurzel = rechner;
    auto& verzeichnis = fenster.lade<Verzeichnisfenster>();
    // The player moves to the game folder before the search has ended.
    verzeichnis.Dir_Change(QString::fromStdString(spiel.wurzel().string()));
    ASSERT_TRUE(QTest::qWaitFor([&verzeichnis] { return !verzeichnis.sucht(); }, 10000)) << "the search did not end";
    // When the search ends, the player's folder stays current, but the found folder is still added
    // to the drive list.
    EXPECT_EQ(verzeichnis.pfad().toStdString(), spiel.wurzel().string());
    EXPECT_GE(verzeichnis.Drive->findText(QString::fromStdString((umgebung.suchorte.heim / ".wolf" / "main").string())), 0);
}

TEST_F(Programmstart, FehlendeAutoexecWirdAngelegtUndDerErsteStartGehtWeiter) {
    spiel.datei("wolfconfig_mp.cfg", "seta name \"Spieler\"\n");
    waehleSprache(&Sprachfenster::opt_deutsch);
    // The folder holds no autoexec.cfg, so OK is pressed with nothing selected.
    plattform.beiModal([this](Fenster& f) {
        auto& verzeichnis = dynamic_cast<Verzeichnisfenster&>(f);
        verzeichnis.Dir_Change(QString::fromStdString(spiel.wurzel().string()));
        QTest::mouseClick(verzeichnis.OK, Qt::LeftButton);  // no file to select
    });
    // The queued IDYES answers the question whether to create autoexec.cfg.
    plattform.antworte({IDYES});
    starte();
    // The question is the German extra text with the game root filled in. It comes between D52 and
    // the D48/D49 hints.
    const Meldung anlegen{einsetzen(zusatztext(Zusatztext::AutoexecAnlegen, "Deutsch.txt"), {spiel.wurzel().string()}),
                          zusatztext(Zusatztext::AutoexecAnlegenTitel, "Deutsch.txt"), Symbol::Frage, Knoepfe::JaNein};
    EXPECT_EQ(plattform.meldungen(), (std::vector<Meldung>{{"D52", "D53", Symbol::Information, Knoepfe::OK},
                                                           anlegen,
                                                           {"D48", std::nullopt, Symbol::Keins, Knoepfe::OK},
                                                           {"D49", std::nullopt, Symbol::Keins, Knoepfe::OK}}));
    // A new autoexec.cfg starts with a CRLF before the exec line, like an empty file with the line
    // appended. The game's wolfconfig_mp.cfg is left as it was.
    EXPECT_EQ(lies(spiel.pfad("autoexec.cfg")), "\r\n" + kExec + "\r\n");
    EXPECT_EQ(lies(spiel.pfad("wolfconfig_mp.cfg")), "seta name \"Spieler\"\n");
    EXPECT_EQ(einstellungen(), spiel.spielpfad() + "\r\n0\r\nDeutsch.txt\r\n");
}

TEST_F(Programmstart, NeinZurAutoexecLaesstDasVerzeichnisfensterOffen) {
    // mp_pak0.pk3 marks the folder as a game folder, so OK without autoexec.cfg asks the yes/no
    // question.
    spiel.datei("mp_pak0.pk3", "");
    auto& verzeichnis = fenster.lade<Verzeichnisfenster>();
    std::string gewaehlt = "nichts";
    QObject::connect(&verzeichnis, &Verzeichnisfenster::ordnerGewaehlt,
                     [&gewaehlt](const std::string& spielpfad) { gewaehlt = spielpfad; });
    verzeichnis.Dir_Change(QString::fromStdString(spiel.wurzel().string()));
    plattform.antworte({IDNO});
    // IDNO creates no file, emits nothing and keeps the window open with exactly one box shown.
    verzeichnis.OK_Click();
    EXPECT_EQ(plattform.meldungen().size(), 1u);
    EXPECT_EQ(plattform.meldungen()[0].knoepfe, Knoepfe::JaNein);
    EXPECT_FALSE(gibtEs(spiel.pfad("autoexec.cfg")));
    EXPECT_EQ(gewaehlt, "nichts");
    EXPECT_EQ(fenster.geladen<Verzeichnisfenster>(), &verzeichnis);

    // A folder that is no game's asks nothing.
    std::filesystem::remove(spiel.pfad("mp_pak0.pk3"));
    plattform.vergiss();
    // Once the marker file is gone, OK neither asks nor closes.
    verzeichnis.OK_Click();
    EXPECT_TRUE(plattform.meldungen().empty());
    EXPECT_EQ(fenster.geladen<Verzeichnisfenster>(), &verzeichnis);
}

TEST_F(Programmstart, OrdnerMitSteuerzeichenWirdAbgewiesen) {
    // The settings file could not give back a path with a line break: every
    // start would be a first run again.
    const std::filesystem::path ordner = spiel.wurzel() / "Wolf\nmain";
    std::filesystem::create_directories(ordner);
    std::ofstream(ordner / "autoexec.cfg") << "";
    auto& verzeichnis = fenster.lade<Verzeichnisfenster>();
    std::string gewaehlt = "nichts";
    QObject::connect(&verzeichnis, &Verzeichnisfenster::ordnerGewaehlt,
                     [&gewaehlt](const std::string& spielpfad) { gewaehlt = spielpfad; });
    verzeichnis.Dir_Change(QString::fromStdString(ordner.string()));
    verzeichnis.File->setCurrentItem(verzeichnis.File->findItems("autoexec.cfg", Qt::MatchExactly).front());
    verzeichnis.OK_Click();
    ASSERT_EQ(plattform.meldungen().size(), 1u);
    // The rejection box names the line break by its code point text "U+000A".
    EXPECT_NE(plattform.meldungen()[0].text.find("U+000A"), std::string::npos) << plattform.meldungen()[0].text;
    EXPECT_EQ(gewaehlt, "nichts");
    EXPECT_EQ(fenster.geladen<Verzeichnisfenster>(), &verzeichnis);
}

TEST_F(Programmstart, VerzeichnislisteFuehrtInUnterordner) {
    std::filesystem::create_directories(spiel.wurzel() / "Wolfenstein" / "main");
    auto& verzeichnis = fenster.lade<Verzeichnisfenster>();
    verzeichnis.Dir_Change(QString::fromStdString(spiel.wurzel().string()));
    // MatchEndsWith is used because a folder entry's text may carry more than the bare name.
    auto eintraege = verzeichnis.Dir->findItems("Wolfenstein", Qt::MatchEndsWith);
    ASSERT_EQ(eintraege.size(), 1);
    // Emitting itemActivated stands in for a double-click or Enter on the entry, and each
    // activation enters that folder.
    emit verzeichnis.Dir->itemActivated(eintraege.front());
    eintraege = verzeichnis.Dir->findItems("main", Qt::MatchEndsWith);
    ASSERT_EQ(eintraege.size(), 1);
    emit verzeichnis.Dir->itemActivated(eintraege.front());
    EXPECT_EQ(verzeichnis.pfad().toStdString(), (spiel.wurzel() / "Wolfenstein" / "main").string());
    // The drive list is filled for a folder entered through the list.
    EXPECT_GT(verzeichnis.Drive->count(), 0);
}

TEST_F(Programmstart, FehlenderCatalogBeendetMitFestemEnglischenFehler) {
    eingerichtet("Fehlt.txt");
    EXPECT_THROW(starte(), ProgrammEnde);
    // Without a catalog, no catalog text exists yet, so the box is a fixed English text.
    EXPECT_EQ(plattform.meldungen(), (std::vector<Meldung>{{"Error on reading the Catalog-File", "Error reading File",
                                                            Symbol::Fehler, Knoepfe::OK}}));

    plattform.vergiss();
    // testcatalog writes 91 lines, D0 to D90. Another CRLF adds an empty 92nd line, and a catalog
    // of that length also ends the program with one box.
    programm.datei("catalogs/Deutsch.txt", testcatalog("D") + "\r\n");  // a 92nd line
    eingerichtet("Deutsch.txt");
    EXPECT_THROW(starte(), ProgrammEnde);
    EXPECT_EQ(plattform.meldungen().size(), 1u);
}

TEST_F(Programmstart, NichtSchreibbareEinstellungenWerdenGemeldetUndDasProgrammLaeuft) {
    // A directory in place of the settings file makes writing it fail. The error box is the second
    // box and quotes the path and the system's error text.
    std::filesystem::create_directory(programm.pfad("quorvel_rtcw.cfg"));
    spiel.datei("autoexec.cfg", kExec + "\r\n");
    spiel.datei("bindalias_rtcw.cfg", kTestalias);
    waehleSprache(&Sprachfenster::opt_deutsch);
    waehleDatei("autoexec.cfg");
    Startfenster& start = starte();
    ASSERT_EQ(plattform.meldungen().size(), 2u);
    const Meldung& fehler = plattform.meldungen()[1];
    EXPECT_EQ(fehler.symbol, Symbol::Fehler);
    EXPECT_NE(fehler.text.find(programm.pfad("quorvel_rtcw.cfg")), std::string::npos);
    EXPECT_NE(fehler.text.find("Is a directory"), std::string::npos);
    // The failed write does not stop the start. The window still shows.
    EXPECT_TRUE(start.kern().sichtbar());
}

// The program may lie in a folder named in any script. The first run, the
// catalog, the alias source and the settings file all work from there, and a
// box names a file of that folder as well as Windows-1252 can show it.
TEST_F(Programmstart, ProgrammordnerInJederSchrift) {
    namespace fs = std::filesystem;
    // Reads raw bytes through std::filesystem::path, so the non-ASCII folder name is opened
    // natively rather than through a narrow string.
    const auto liesNativ = [](const fs::path& pfad) {
        std::ifstream datei(pfad, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(datei), {});
    };
    const fs::path ordner = programm.wurzel() / fs::path(u8"Программа Ωμέγα 程序 \U0001F3AE");
    fs::create_directories(ordner / "catalogs");
    fs::copy(programm.pfad("catalogs"), ordner / "catalogs", fs::copy_options::recursive);
    // The alias source gets a line of its own, so the copy in the game folder at 402 proves where
    // it was taken from.
    const std::string alias = std::string(kAliasversion) + "\r\nset aus_dem_ordner \"1\"\r\n";
    std::ofstream(ordner / "bindalias_rtcw.cfg", std::ios::binary) << alias;
    fs::remove(programm.pfad("catalogs/Deutsch.txt"));  // only the folder of the program counts
    // Both the data and the settings point to the named folder.
    plattform.werte().datenordner = ordner;
    plattform.werte().einstellungsordner = ordner;

    spiel.datei("autoexec.cfg", kExec + "\r\n");
    waehleSprache(&Sprachfenster::opt_deutsch);
    waehleDatei("autoexec.cfg");
    starte();
    EXPECT_EQ(plattform.meldungen(), (std::vector<Meldung>{{"D52", "D53", Symbol::Information, Knoepfe::OK},
                                                           {"D49", std::nullopt, Symbol::Keins, Knoepfe::OK}}));
    EXPECT_EQ(liesNativ(ordner / "quorvel_rtcw.cfg"), spiel.spielpfad() + "\r\n0\r\nDeutsch.txt\r\n");
    EXPECT_EQ(lies(spiel.pfad("bindalias_rtcw.cfg")), alias);

    // The next start reads the settings from there; a settings file that
    // cannot be written is named in the box.
    delete fenster.geladen<Startfenster>();
    plattform.vergiss();
    zustand = Programmzustand();
    Startfenster& start = starte();
    EXPECT_TRUE(plattform.meldungen().empty());
    EXPECT_EQ(start.knopf<Character>()->text(), "D16");

    // Read-only for the owner makes the settings window's write fail.
    fs::permissions(ordner / "quorvel_rtcw.cfg", fs::perms::owner_read);
    plattform.beiModal(
        [](Fenster& f) { QTest::mouseClick(qtElement(*dynamic_cast<Einstellungsfenster&>(f).cmd_ok), Qt::LeftButton); });
    start.mnu_einstellungen->waehle();
    ASSERT_EQ(plattform.meldungen().size(), 1u);
    const std::string text = plattform.meldungen()[0].text;
    // Windows-1252 has no Cyrillic, Greek or CJK letters, so each code point becomes one '?' and
    // spaces stay. "Программа" gives 9, "Ωμέγα" 5, "程序" 2, and the emoji 1 even though it is two
    // UTF-16 units.
    EXPECT_NE(text.find("????????? ????? ?? ?" + std::string(1, kTrenner) + "quorvel_rtcw.cfg"), std::string::npos)
        << text;
    // After the failed write, the file still holds what the first run wrote.
    EXPECT_EQ(liesNativ(ordner / "quorvel_rtcw.cfg"), spiel.spielpfad() + "\r\n0\r\nDeutsch.txt\r\n");
}

TEST_F(Programmstart, NormalerStartZeigtDieHinweiseDerVorbereitung) {
    eingerichtet();
    spiel.datei("autoexec.cfg", "");
    // An empty autoexec.cfg and this alias file in the game folder make a normal start show the
    // D48 and D49 hints.
    spiel.datei("bindalias_rtcw.cfg", "//03\r\n");
    starte();
    EXPECT_EQ(plattform.meldungen(), (std::vector<Meldung>{{"D48", std::nullopt, Symbol::Keins, Knoepfe::OK},
                                                           {"D49", std::nullopt, Symbol::Keins, Knoepfe::OK}}));
}

// A settings file damaged by a NUL: its game-folder line points at another
// file before the NUL. The start names the line and the settings file, runs
// the first run and never writes to that other file.
TEST_F(Programmstart, BeschaedigteEinstellungenNennenDieZeileUndRichtenNeuEin) {
    TempOrdner opfer;
    const std::string notizen = opfer.datei("notes.txt", "meins\r\n");
    const std::string nul(1, '\0');
    struct Fall {
        std::string inhalt;
        int zeile;
        std::string catalog;  // the box's language: the catalog name, when that line is sound
    };
    const Fall faelle[] = {
        {notizen + nul + spiel.spielpfad() + "\r\n0\r\nDeutsch.txt\r\n", 1, "Deutsch.txt"},
        {spiel.spielpfad() + "\r\n0\r\nDeutsch.txt" + nul + "\r\n", 3, "Englisch.txt"},
    };
    for (const Fall& fall : faelle) {
        // Every failure message names the case by its damaged line.
        SCOPED_TRACE(fall.zeile);
        // Each case resets the recorded boxes, the state, the start window and the settings file,
        // then runs a full first run.
        plattform.vergiss();
        zustand = Programmzustand{};
        delete fenster.geladen<Startfenster>();
        programm.datei("quorvel_rtcw.cfg", fall.inhalt);
        spiel.datei("autoexec.cfg", "");
        waehleSprache(&Sprachfenster::opt_deutsch);
        waehleDatei("autoexec.cfg");
        Startfenster& start = starte();
        ASSERT_FALSE(plattform.meldungen().empty());
        EXPECT_EQ(plattform.meldungen()[0],
                  beschaedigtMeldung(programm.pfad("quorvel_rtcw.cfg"), fall.zeile, fall.catalog));
        // The damage box comes first, then the first run's D52. The settings are rewritten whole,
        // and notes.txt is unchanged.
        EXPECT_EQ(plattform.meldungen()[1], (Meldung{"D52", "D53", Symbol::Information, Knoepfe::OK}));
        EXPECT_EQ(einstellungen(), spiel.spielpfad() + "\r\n0\r\nDeutsch.txt\r\n");
        EXPECT_EQ(lies(notizen), "meins\r\n");
        EXPECT_TRUE(start.kern().sichtbar());
    }
}

// What an interrupted write left beside the settings file and in the game
// folder is put in order at the next start, and one box says what.
TEST_F(Programmstart, NaechsterStartRaeumtAufUndSagtWas) {
    eingerichtet();
    // Beside the settings file: a copy of an old text without a note, which
    // proves nothing about the file: it stays, and the box names it.
    const std::string kopie = Dateipfad(hilfsname(Dateipfad(programm.pfad("quorvel_rtcw.cfg")).nativ(), Hilfsart::Alt, 7)).name();
    // The copy has number 7 and is written by file name alone into the program folder beside the
    // settings file.
    programm.datei(std::filesystem::path(Dateipfad(kopie).nativ()).filename().string(), "alt");
    // In the game folder: a set of name files cut off after its first file.
    const std::string bindnam1 = spiel.datei("bindnam1.cfg", "name \"Neu\"\r\n");
    const std::filesystem::path nativ1 = Dateipfad(bindnam1).nativ();
    std::ofstream(hilfsname(nativ1, Hilfsart::Alt, 9), std::ios::binary) << "name \"Alt\"\r\n";
    // The set note lists bindnam1.cfg as swapped and bindnam2.cfg as new, although bindnam2.cfg
    // was never written. The Neu file numbered 10 holds a half-written text.
    std::ofstream(hilfsname(nativ1, Hilfsart::Satz, 9), std::ios::binary)
        << satzvermerk(nativ1.parent_path(), {{Ersatzart::Getauscht, nativ1}, {Ersatzart::Neu, nativ1.parent_path() / "bindnam2.cfg"}});
    std::ofstream(hilfsname(nativ1, Hilfsart::Neu, 10), std::ios::binary) << "halb";

    starte();
    const std::string altName = Dateipfad(hilfsname(nativ1, Hilfsart::Alt, 9)).name();
    // Two boxes appear, one per folder. The copy without a note is kept, and bindnam1.cfg is put
    // back from its Alt copy numbered 9.
    EXPECT_EQ(plattform.meldungen(),
              (std::vector<Meldung>{
                  aufraeumMeldung({{Aufraeumschritt::Art::KopieBehalten, programm.pfad("quorvel_rtcw.cfg"), kopie}}, "Deutsch.txt"),
                  aufraeumMeldung({{Aufraeumschritt::Art::Zurueckgelegt, bindnam1, altName}}, "Deutsch.txt")}));
    EXPECT_EQ(lies(bindnam1), "name \"Alt\"\r\n");
    // The Alt copy, the set note and the Neu file are all gone from the game folder.
    EXPECT_EQ(dateienIn(spiel.wurzel()).size(), 3u) << "autoexec.cfg, the alias file and bindnam1.cfg";
    EXPECT_EQ(dateienIn(programm.wurzel()).size(), 3u) << "the settings, the alias source and the kept copy";
    EXPECT_EQ(lies(kopie), "alt");
}

TEST_F(Programmstart, SpracheSetztAlleTexteAusserEditorUndTitel) {
    eingerichtet("Englisch.txt");
    Startfenster& start = starte();
    // ohneZugriffsmarke strips the shortcut marker, so only the catalog line text is compared.
    EXPECT_EQ(ohneZugriffsmarke(start.mnu_Datei->text()), "E13");
    EXPECT_EQ(ohneZugriffsmarke(start.mnu_einstellungen->text()), "E14");
    EXPECT_EQ(ohneZugriffsmarke(start.mnu_ueber->text()), "E15");
    // Each button pairs its text with its tooltip. The editor button keeps the fixed text
    // "CFG-Editor" and takes only its tooltip from the catalog.
    const std::pair<Knopf*, std::pair<const char*, const char*>> knoepfe[] = {
        {start.knopf<Character>(), {"E16", "E17"}},   {start.knopf<Waffenscripte>(), {"E18", "E19"}}, {start.knopf<Vol>(), {"E65", "E64"}},
        {start.knopf<Namensscript>(), {"E70", "E71"}},     {start.knopf<Radioscripte>(), {"E73", "E57"}},  {start.knopf<Chatscripte>(), {"E74", "E75"}},
        {start.knopf<Anderescripte>(), {"E83", "E85"}},   {start.knopf<Editorfenster>(), {"CFG-Editor", "E21"}},
    };
    for (const auto& [knopf, texte] : knoepfe) {
        EXPECT_EQ(knopf->text(), texte.first);
        EXPECT_EQ(knopf->tipp(), texte.second);
    }
    EXPECT_EQ(start.cmd_beenden->text(), "E8");
}

TEST_F(Programmstart, UmlauteDesCatalogsErscheinenRichtig) {
    eingerichtet();
    std::string catalog = testcatalog("D");
    catalog.replace(catalog.find("D8\r\n"), 2, "Beenden \xFC\xDF\x80");
    programm.datei("catalogs/Deutsch.txt", catalog);
    Startfenster& start = starte();
    EXPECT_EQ(start.cmd_beenden->text(), "Beenden \xFC\xDF\x80");
}

TEST_F(Programmstart, BeendenFragtUndEndetNurBeiJa) {
    eingerichtet();
    Startfenster& start = starte();
    // IDNO answers the D81 warning. The window stays and nothing is thrown.
    plattform.antworte({IDNO});
    start.cmd_beenden_Click();
    EXPECT_EQ(plattform.meldungen(), (std::vector<Meldung>{{"D81", std::nullopt, Symbol::Warnung, Knoepfe::JaNein}}));
    EXPECT_TRUE(start.kern().sichtbar());

    plattform.antworte({IDYES});
    // Only IDYES ends the program, through ProgrammEnde.
    EXPECT_THROW(start.cmd_beenden_Click(), ProgrammEnde);
}

TEST_F(Programmstart, UeberFensterAusDemMenue) {
    eingerichtet();
    Startfenster& start = starte();
    start.mnu_ueber->waehle();
    auto& ueber = geladen<Splashscreen>();
    // Choosing the menu item again does not open a second about window.
    start.mnu_ueber->waehle();
    EXPECT_EQ(&geladen<Splashscreen>(), &ueber);  // one instance
    EXPECT_EQ(ueber.lblVersion->text(), "Version 0.4.0");
    EXPECT_EQ(ueber.lblProductName->text(), "QuorvelRTCW");
    EXPECT_EQ(ueber.lblPlatform->text(), QString::fromUtf8("für Linux"));  // in the catalog's language
}

}  // namespace
