// The settings window: its options from the state, OK applying layout and
// language at once, Abbruch and the close box changing nothing, and the
// settings menu closing the other windows first.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "start/fenster/einstellungen_fenster.h"
#include "fensterumgebung/menuetasten.h"
#include "start/fenster/splashscreen.h"
#include "start/fenster/startfenster.h"
#include "scripts/fenster/anderescripte.h"
#include "scripts/fenster/character.h"
#include "start/fenster/verzeichnisfenster.h"
#include "programm/zusatztexte.h"
#include "editor/fenster/editorfenster.h"
#include "programmumgebung.h"

namespace {

using M = std::vector<Meldung>;

// The directory window that the game folder button shows: `aktion` drives it.
void imVerzeichnisfenster(SkriptPlattform& plattform, std::function<void(Verzeichnisfenster&)> aktion) {
    // The handler is stored and runs when the next modal window opens, so it must be registered
    // before the click that opens that window; `aktion` is captured by value and stays valid after
    // this function returns, and a modal window of another type makes the reference `dynamic_cast`
    // throw `std::bad_cast`.
    plattform.beiModal([aktion](Fenster& f) { aktion(dynamic_cast<Verzeichnisfenster&>(f)); });
}

// A click on the option's round mark.
void waehle(Optionsknopf* option) {
    // The click lands six pixels from the left edge, at half the widget's height (a height of 20
    // gives y = 10), so it hits the round mark at the left of the option, not its text.
    QWidget* knopf = qtElement(*option);
    QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(6, knopf->height() / 2));
}

// Each test gets a fresh `Programmumgebung`, so state, files and recorded message boxes never
// carry over from one test to the next.
class EinstellungenTest : public ::testing::Test {
protected:
    // The second argument is the keyboard value as text: `starte("Deutsch.txt", "6")` gives
    // `Tastatur` 6. After the start window is shown, `vergiss` clears what the platform recorded
    // while starting, so later checks see only what the test itself causes.
    Startfenster& starte(const std::string& catalog = "Deutsch.txt", const std::string& tastatur = "0") {
        p.eingerichtet(catalog, tastatur);
        p.fenster.zeigeNichtmodal<Startfenster>();
        p.plattform.vergiss();
        return p.geladen<Startfenster>();
    }

    // Opens the settings window from the start window's menu and hands it to `aktion`.
    void einstellungen(const std::function<void(Einstellungsfenster&)>& aktion) {
        // The handler must be registered before the menu item is chosen, because the settings
        // window is modal and the test only regains control inside the handler.
        p.plattform.beiModal([aktion](Fenster& f) { aktion(dynamic_cast<Einstellungsfenster&>(f)); });
        p.geladen<Startfenster>().mnu_einstellungen->waehle();
        // Whether the window was left by OK, Abbruch or the close box, it must be unloaded once
        // the menu call returns.
        EXPECT_EQ(p.fenster.geladen<Einstellungsfenster>(), nullptr);
    }

    // The settings file lives in the program folder, not in the game folder.
    std::string einstellungsdatei() const { return lies(p.programm.pfad("quorvel_rtcw.cfg")); }
    // The file has three CRLF-ended lines: game path, keyboard line, catalog file. For example,
    // `erwarteteDatei(" 1 ", "Englisch.txt")` gives the game path, then "\r\n 1
    // \r\nEnglisch.txt\r\n"; callers pass the keyboard line with its surrounding spaces.
    std::string erwarteteDatei(const std::string& zeile2, const std::string& catalog) const {
        return p.spiel.spielpfad() + "\r\n" + zeile2 + "\r\n" + catalog + "\r\n";
    }

    Programmumgebung p;
};

TEST_F(EinstellungenTest, OptionenUndTexteAusDemZustand) {
    struct Fall {
        std::int16_t tastatur;
        std::string catalogdatei;
        bool tastaturEnglisch;
        bool spracheEnglisch;
    };
    // Only keyboard value 1 selects English, so 7 and -1 fall back to German. Only the exact name
    // "Englisch.txt" selects the English language; the lower-case "englisch.txt" and an empty name
    // show German.
    const Fall faelle[] = {
        {0, "Deutsch.txt", false, false},  {1, "Englisch.txt", true, true}, {1, "Deutsch.txt", true, false},
        {0, "Englisch.txt", false, true},  {7, "englisch.txt", false, false}, {-1, "", false, false},
    };
    // The first opening checks only the texts and leaves by the close box.
    starte();
    einstellungen([this](Einstellungsfenster& e) {
        EXPECT_EQ(e.titel(), "D14");
        EXPECT_EQ(e.Frame1->text(), "D38");
        EXPECT_EQ(e.Frame2->text(), "D0");
        EXPECT_EQ(e.opt_deutsch->text(), "D1");
        EXPECT_EQ(e.opt_spr_deutsch->text(), "D1");
        EXPECT_EQ(e.opt_englisch->text(), "D2");
        EXPECT_EQ(e.opt_spr_englisch->text(), "D2");
        EXPECT_EQ(e.cmd_abbruch->text(), "D5");
        EXPECT_EQ(e.cmd_ok->text(), "OK");
        EXPECT_EQ(e.Frame3->text(), "Spielordner");
        // The tooltip of the folder label holds the full game path.
        EXPECT_EQ(e.lbl_spielordner->tipp(), p.spiel.spielpfad());
        e.kern().schliesse();
    });
    // The state is changed directly between openings, so each opening must read it afresh rather
    // than keep the values of the last one.
    for (const auto& fall : faelle) {
        p.zustand.Tastatur = fall.tastatur;
        p.zustand.Catalogdatei = fall.catalogdatei;
        einstellungen([&](Einstellungsfenster& e) {
            EXPECT_EQ(e.opt_englisch->gewaehlt(), fall.tastaturEnglisch) << fall.tastatur;
            EXPECT_EQ(e.opt_deutsch->gewaehlt(), !fall.tastaturEnglisch) << fall.tastatur;
            EXPECT_EQ(e.opt_spr_englisch->gewaehlt(), fall.spracheEnglisch) << fall.catalogdatei;
            EXPECT_EQ(e.opt_spr_deutsch->gewaehlt(), !fall.spracheEnglisch) << fall.catalogdatei;
            // Abbruch is used so that the state each case set stays as it was for the next case.
            QTest::mouseClick(qtElement(*e.cmd_abbruch), Qt::LeftButton);
        });
    }
    // None of the openings or Abbruch clicks may raise a message box.
    EXPECT_TRUE(p.plattform.meldungen().empty());
}

// Every game the player may run has its option: the original game with each
// of its tables, and the port; OK stores its number, 0 and 1 as ever.
TEST_F(EinstellungenTest, JedesSpielHatSeineOption) {
    using Option = Optionsknopf* Einstellungsfenster::*;
    // The array is in the order of the stored numbers: the option at index i stores `Tastatur` i,
    // so German is 0 and English 1.
    const Option optionen[] = {&Einstellungsfenster::opt_deutsch,     &Einstellungsfenster::opt_englisch,
                               &Einstellungsfenster::opt_franzoesisch, &Einstellungsfenster::opt_italienisch,
                               &Einstellungsfenster::opt_spanisch,     &Einstellungsfenster::opt_port};
    // With the English catalog, the four added options show fixed English texts, while
    // `opt_englisch` still comes from the catalog as "E2".
    starte("Englisch.txt");
    einstellungen([](Einstellungsfenster& e) {
        EXPECT_EQ(e.opt_franzoesisch->text(), "French");
        EXPECT_EQ(e.opt_italienisch->text(), "Italian");
        EXPECT_EQ(e.opt_spanisch->text(), "Spanish");
        EXPECT_EQ(e.opt_port->text(), "Open-source port (iortcw)");
        EXPECT_EQ(e.opt_englisch->text(), "E2");
        // The added options must sit in the same frame as German and English, so that they form
        // one exclusive group with them.
        for (Optionsknopf* option : {e.opt_franzoesisch, e.opt_italienisch, e.opt_spanisch, e.opt_port})
            EXPECT_EQ(qtElement(*option)->parentWidget(), qtElement(*e.Frame1));
        e.kern().schliesse();
    });
    // Each pass chooses one option, presses OK, and checks the number in the state and in the
    // file's second line, e.g. " 3 " for Spanish.
    for (std::size_t gewaehlt = 0; gewaehlt < std::size(optionen); ++gewaehlt) {
        einstellungen([&](Einstellungsfenster& e) {
            waehle(e.*optionen[gewaehlt]);
            QTest::mouseClick(qtElement(*e.cmd_ok), Qt::LeftButton);
        });
        const int wert = static_cast<int>(gewaehlt);
        EXPECT_EQ(p.zustand.Tastatur, wert);
        EXPECT_EQ(einstellungsdatei(), erwarteteDatei(" " + std::to_string(wert) + " ", "Englisch.txt"));
        // On reopening, exactly the stored option is selected and every other one is not.
        einstellungen([&](Einstellungsfenster& e) {
            for (std::size_t i = 0; i < std::size(optionen); ++i)
                EXPECT_EQ((e.*optionen[i])->gewaehlt(), i == gewaehlt) << gewaehlt << " " << i;
            e.kern().schliesse();
        });
    }
    EXPECT_TRUE(p.plattform.meldungen().empty());
}

// Opening rereads the English catalog from disk, so the title becomes "X14" and `Catalog[0]`
// becomes "X0". The German catalog is not reread on opening, so "Y" never appears.
TEST_F(EinstellungenTest, NurDerEnglischeCatalogWirdBeimOeffnenNeuGelesen) {
    starte("Englisch.txt");
    p.programm.datei("catalogs/Englisch.txt", testcatalog("X"));
    einstellungen([](Einstellungsfenster& e) {
        EXPECT_EQ(e.titel(), "X14");
        e.kern().schliesse();
    });
    EXPECT_EQ(p.zustand.Catalog[0], "X0");

    // The state now names the German catalog, but the catalog lines already loaded stay the "X"
    // ones.
    p.zustand.Catalogdatei = "Deutsch.txt";
    p.programm.datei("catalogs/Deutsch.txt", testcatalog("Y"));
    einstellungen([](Einstellungsfenster& e) {
        EXPECT_EQ(e.titel(), "X14");
        e.kern().schliesse();
    });
    EXPECT_EQ(p.zustand.Catalog[0], "X0");
}

// The file is written without spaces around the 0; after OK it holds " 0 ", which shows OK rewrote
// it even though nothing changed.
TEST_F(EinstellungenTest, OkOhneAenderungLiestCatalogUndSchreibtEinstellungen) {
    Startfenster& start = starte();
    p.programm.datei("quorvel_rtcw.cfg", p.spiel.spielpfad() + "\r\n0\r\nDeutsch.txt\r\n");
    p.programm.datei("catalogs/Deutsch.txt", testcatalog("N"));
    einstellungen([](Einstellungsfenster& e) { QTest::mouseClick(qtElement(*e.cmd_ok), Qt::LeftButton); });

    // `Catalog[44]` is "N44", so OK reread the German catalog from disk; the start window's menu
    // and buttons are relabelled from it at once.
    EXPECT_EQ(p.zustand.Catalog[44], "N44");
    // `ohneZugriffsmarke` strips the keyboard access mark from the menu text before comparing.
    EXPECT_EQ(ohneZugriffsmarke(start.mnu_Datei->text()), "N13");
    EXPECT_EQ(start.knopf<Character>()->text(), "N16");
    EXPECT_EQ(einstellungsdatei(), erwarteteDatei(" 0 ", "Deutsch.txt"));
    EXPECT_TRUE(p.plattform.meldungen().empty());
}

// Choosing English for both keyboard and language and pressing OK must relabel the open start
// window and switch Qt's own language in one step.
TEST_F(EinstellungenTest, OkMitAenderungWechseltLayoutUndSpracheSofort) {
    Startfenster& start = starte();
    EXPECT_EQ(p.plattform.sprache(), "de");
    einstellungen([](Einstellungsfenster& e) {
        waehle(e.opt_englisch);
        waehle(e.opt_spr_englisch);
        EXPECT_EQ(e.titel(), "D14");  // the new texts only after OK, not in this window
        QTest::mouseClick(qtElement(*e.cmd_ok), Qt::LeftButton);
    });

    EXPECT_EQ(p.zustand.Tastatur, 1);
    EXPECT_EQ(p.zustand.Catalogdatei, "Englisch.txt");
    EXPECT_EQ(p.zustand.Catalog[0], "E0");
    EXPECT_EQ(ohneZugriffsmarke(start.mnu_einstellungen->text()), "E14");
    EXPECT_EQ(start.knopf<Anderescripte>()->text(), "E83");
    // This button keeps a fixed text in every language.
    EXPECT_EQ(start.knopf<Editorfenster>()->text(), "CFG-Editor");
    EXPECT_EQ(p.plattform.sprache(), "en");  // Qt's own texts, the buttons of message boxes
    EXPECT_EQ(einstellungsdatei(), erwarteteDatei(" 1 ", "Englisch.txt"));

    // On reopening, the window itself is now labelled from the English catalog ("E14"), and
    // switching back restores "D83" and "de".
    einstellungen([](Einstellungsfenster& e) {
        EXPECT_TRUE(e.opt_englisch->gewaehlt());
        EXPECT_TRUE(e.opt_spr_englisch->gewaehlt());
        EXPECT_EQ(e.titel(), "E14");
        waehle(e.opt_deutsch);
        waehle(e.opt_spr_deutsch);
        QTest::mouseClick(qtElement(*e.cmd_ok), Qt::LeftButton);
    });
    EXPECT_EQ(start.knopf<Anderescripte>()->text(), "D83");
    EXPECT_EQ(p.plattform.sprache(), "de");
    EXPECT_EQ(einstellungsdatei(), erwarteteDatei(" 0 ", "Deutsch.txt"));
}

// The window shows German for unknown values (keyboard 6, lower-case catalog name), so an
// unchanged OK stores exactly those: 0 and "Deutsch.txt".
TEST_F(EinstellungenTest, UnbekannteWerteWerdenMitOkDeutsch) {
    Startfenster& start = starte("Deutsch.txt", "6");
    ASSERT_EQ(p.zustand.Tastatur, 6);
    p.zustand.Catalogdatei = "englisch.txt";
    einstellungen([](Einstellungsfenster& e) { QTest::mouseClick(qtElement(*e.cmd_ok), Qt::LeftButton); });
    EXPECT_EQ(p.zustand.Tastatur, 0);
    EXPECT_EQ(p.zustand.Catalogdatei, "Deutsch.txt");
    EXPECT_EQ(start.knopf<Character>()->text(), "D16");
    EXPECT_EQ(einstellungsdatei(), erwarteteDatei(" 0 ", "Deutsch.txt"));
}

TEST_F(EinstellungenTest, AbbruchUndSchliessfeldAendernNichts) {
    // Both ways of leaving are tried after the same changes to the options.
    const std::function<void(Einstellungsfenster&)> wege[] = {
        [](Einstellungsfenster& e) { QTest::mouseClick(qtElement(*e.cmd_abbruch), Qt::LeftButton); },
        [](Einstellungsfenster& e) { e.kern().schliesse(); },
    };
    Startfenster& start = starte();
    // The file content is taken before any opening and compared after each way of leaving.
    const std::string vorher = einstellungsdatei();
    for (const auto& weg : wege) {
        einstellungen([&weg](Einstellungsfenster& e) {
            waehle(e.opt_englisch);
            waehle(e.opt_spr_englisch);
            weg(e);
        });
        EXPECT_EQ(p.zustand.Tastatur, 0);
        EXPECT_EQ(p.zustand.Catalogdatei, "Deutsch.txt");
        // The loaded catalog lines stay German as well, not only the name of the file.
        EXPECT_EQ(p.zustand.Catalog[14], "D14");
        EXPECT_EQ(ohneZugriffsmarke(start.mnu_einstellungen->text()), "D14");
        EXPECT_EQ(einstellungsdatei(), vorher);
    }
    EXPECT_TRUE(p.plattform.meldungen().empty());
}

// Replacing the settings file with a directory of the same name makes writing it fail.
TEST_F(EinstellungenTest, NichtSchreibbareEinstellungsdateiWirdGemeldet) {
    Startfenster& start = starte();
    const std::string datei = p.programm.pfad("quorvel_rtcw.cfg");
    std::filesystem::remove(datei);
    std::filesystem::create_directory(datei);
    einstellungen([](Einstellungsfenster& e) {
        waehle(e.opt_englisch);
        waehle(e.opt_spr_englisch);
        QTest::mouseClick(qtElement(*e.cmd_ok), Qt::LeftButton);
    });

    // Exactly one box reports the failure and names the file. Its English title shows the new
    // language was applied before the write, and the new layout and start window texts stay in
    // effect despite the failure.
    ASSERT_EQ(p.plattform.meldungen().size(), 1u);
    const Meldung& meldung = p.plattform.meldungen()[0];
    EXPECT_NE(meldung.text.find(datei), std::string::npos) << meldung.text;
    EXPECT_EQ(meldung.titel, "File error");  // already in the newly chosen language
    EXPECT_EQ(meldung.symbol, Symbol::Fehler);
    EXPECT_EQ(p.zustand.Tastatur, 1);
    EXPECT_EQ(start.knopf<Character>()->text(), "E16");
    // The directory is left in place; nothing tries to remove it.
    EXPECT_TRUE(std::filesystem::is_directory(datei));
}

// With the English catalog deleted, OK cannot read it; `ProgrammEnde` ends the program after one
// error box, before the settings file is written.
TEST_F(EinstellungenTest, UnlesbarerCatalogBeendetVorDemSchreiben) {
    Startfenster& start = starte();
    const std::string vorher = einstellungsdatei();
    std::filesystem::remove(p.programm.pfad("catalogs/Englisch.txt"));
    // Here the handler presses OK through `cmd_ok_Click` and the menu's click handler is called
    // directly, so that `EXPECT_THROW` sees the exception it throws.
    p.plattform.beiModal([](Fenster& f) {
        auto& e = dynamic_cast<Einstellungsfenster&>(f);
        waehle(e.opt_spr_englisch);
        e.cmd_ok_Click();
    });
    EXPECT_THROW(start.mnu_einstellungen_Click(), ProgrammEnde);
    EXPECT_EQ(p.plattform.meldungen(), (std::vector<Meldung>{{"Error on reading the Catalog-File", "Error reading File",
                                                              Symbol::Fehler, Knoepfe::OK}}));
    EXPECT_EQ(einstellungsdatei(), vorher);
}

// What a folder holds, name by name with its bytes: to see that nothing was written into it.
std::map<std::string, std::string> inhalt(const TempOrdner& ordner) {
    // Only the folder's top level is listed, since `directory_iterator` does not descend; each
    // name maps to its whole content.
    std::map<std::string, std::string> dateien;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner.wurzel()))
        dateien[eintrag.path().filename().string()] = lies(ordner.pfad(eintrag.path().filename().string()));
    return dateien;
}

// Another game folder goes through the first run's choice and checks,
// starting at the current game folder: a folder of the game without
// autoexec.cfg is taken on Yes; the layout is found for it again. Only OK
// writes into it: autoexec.cfg, the exec line and the alias copy.
TEST_F(EinstellungenTest, NeuerSpielordnerWieBeimErstenStart) {
    // The desktop layout is set to "us" before the window opens. German is selected at first
    // because the state starts with keyboard 0; after the folder change English is selected.
    starte("Englisch.txt");
    TempOrdner neu;
    neu.datei("wolfconfig_mp.cfg", "seta name \"Spieler\"\n");
    const auto vorher = inhalt(neu);
    p.plattform.setzeTastaturlayout("us");
    einstellungen([&](Einstellungsfenster& e) {
        EXPECT_EQ(e.Frame3->text(), "Game folder");
        EXPECT_EQ(e.cmd_spielordner->text(), "Change...");
        EXPECT_TRUE(e.opt_deutsch->gewaehlt());
        imVerzeichnisfenster(p.plattform, [&](Verzeichnisfenster& v) {
            // The directory window opens at the root of the current game folder.
            EXPECT_EQ(v.pfad().toStdString(), p.spiel.wurzel().string());  // the current game folder
            v.Dir_Change(QString::fromStdString(neu.wurzel().string()));
            QTest::mouseClick(v.OK, Qt::LeftButton);  // no autoexec.cfg to select
        });
        // The queued Yes answers the question whether to create autoexec.cfg in the new folder.
        p.plattform.antworte({IDYES});
        QTest::mouseClick(qtElement(*e.cmd_spielordner), Qt::LeftButton);

        // The expected question inserts the new folder's path into the English text, with its own
        // title, a question mark and Yes/No buttons.
        const Meldung anlegen{
            einsetzen(zusatztext(Zusatztext::AutoexecAnlegen, "Englisch.txt"), {neu.wurzel().string()}),
            zusatztext(Zusatztext::AutoexecAnlegenTitel, "Englisch.txt"), Symbol::Frage, Knoepfe::JaNein};
        EXPECT_EQ(p.plattform.meldungen(), M{anlegen});
        // Agreeing to the question writes nothing yet: the folder still holds only its own file.
        EXPECT_EQ(inhalt(neu), vorher);
        EXPECT_EQ(e.lbl_spielordner->tipp(), neu.spielpfad());
        EXPECT_TRUE(e.opt_englisch->gewaehlt());
        EXPECT_EQ(p.zustand.Spielpfad, p.spiel.spielpfad());  // only OK keeps it
        // The question box is forgotten so that the check after OK sees only what OK shows.
        p.plattform.vergiss();
        QTest::mouseClick(qtElement(*e.cmd_ok), Qt::LeftButton);
    });
    // OK shows two plain boxes, texts 48 and 49 of the catalog, without title or symbol.
    EXPECT_EQ(p.plattform.meldungen(), (M{{"E48", std::nullopt, Symbol::Keins, Knoepfe::OK},
                                          {"E49", std::nullopt, Symbol::Keins, Knoepfe::OK}}));
    // The new autoexec.cfg holds an empty line followed by the exec line, each ending in CRLF.
    EXPECT_EQ(lies(neu.pfad("autoexec.cfg")), "\r\n" + std::string(kExeczeile) + "\r\n");
    EXPECT_EQ(lies(neu.pfad("bindalias_rtcw.cfg")), kTestalias);
    EXPECT_EQ(p.zustand.Spielpfad, neu.spielpfad());
    EXPECT_EQ(p.zustand.Tastatur, 1);
    // The settings file now begins with the new folder's path, followed by keyboard 1.
    EXPECT_EQ(einstellungsdatei(), neu.spielpfad() + "\r\n 1 \r\nEnglisch.txt\r\n");

    // The next opening shows the new folder, the directory window opens
    // there, and an unchanged OK keeps it without preparing it again.
    p.plattform.vergiss();
    einstellungen([&](Einstellungsfenster& e) {
        EXPECT_EQ(e.spielpfad(), neu.spielpfad());
        imVerzeichnisfenster(p.plattform, [&](Verzeichnisfenster& v) {
            EXPECT_EQ(v.pfad().toStdString(), neu.wurzel().string());
            // The directory window is closed without a choice, so the folder stays unchanged.
            v.close();
        });
        QTest::mouseClick(qtElement(*e.cmd_spielordner), Qt::LeftButton);
        QTest::mouseClick(qtElement(*e.cmd_ok), Qt::LeftButton);
    });
    // No box appears, so an unchanged OK does not prepare the folder a second time.
    EXPECT_TRUE(p.plattform.meldungen().empty());
    EXPECT_EQ(einstellungsdatei(), neu.spielpfad() + "\r\n 1 \r\nEnglisch.txt\r\n");
}

// Abbruch or the close box of the directory window keep the folder shown; a
// new folder chosen and then Abbruch or the close box of the settings window
// keep the former folder, the layout and the settings file, and leave the new
// folder as it was, although the player agreed there to an autoexec.cfg.
TEST_F(EinstellungenTest, AbbruchBehaeltDenSpielordner) {
    starte();
    const std::string vorher = einstellungsdatei();
    TempOrdner neu;
    neu.datei("wolfconfig_mp.cfg", "seta cl_language \"0\"\n");
    const auto neuVorher = inhalt(neu);
    // Index 0 pairs Abbruch in both windows; index 1 pairs the close box in both windows.
    const std::function<void(Verzeichnisfenster&)> verzeichnisZu[] = {
        [](Verzeichnisfenster& v) { QTest::mouseClick(v.Abbruch, Qt::LeftButton); },
        [](Verzeichnisfenster& v) { v.close(); },
    };
    const std::function<void(Einstellungsfenster&)> einstellungenZu[] = {
        [](Einstellungsfenster& e) { QTest::mouseClick(qtElement(*e.cmd_abbruch), Qt::LeftButton); },
        [](Einstellungsfenster& e) { e.kern().schliesse(); },
    };
    for (std::size_t weg = 0; weg < 2; ++weg) {
        einstellungen([&](Einstellungsfenster& e) {
            // Leaving the directory window first must leave the shown folder, the label and the
            // state's path untouched.
            imVerzeichnisfenster(p.plattform, verzeichnisZu[weg]);
            QTest::mouseClick(qtElement(*e.cmd_spielordner), Qt::LeftButton);
            EXPECT_EQ(e.spielpfad(), p.spiel.spielpfad());
            EXPECT_EQ(e.lbl_spielordner->tipp(), p.spiel.spielpfad());
            EXPECT_EQ(p.zustand.Spielpfad, p.spiel.spielpfad());
            EXPECT_TRUE(e.opt_deutsch->gewaehlt());

            // Then the new folder is really chosen and agreed to, so the settings window holds a
            // changed folder when it is left.
            imVerzeichnisfenster(p.plattform, [&neu](Verzeichnisfenster& v) {
                v.Dir_Change(QString::fromStdString(neu.wurzel().string()));
                QTest::mouseClick(v.OK, Qt::LeftButton);
            });
            p.plattform.antworte({IDYES});
            QTest::mouseClick(qtElement(*e.cmd_spielordner), Qt::LeftButton);
            EXPECT_EQ(e.spielpfad(), neu.spielpfad());
            EXPECT_TRUE(e.opt_englisch->gewaehlt());  // the folder's game has the English table
            einstellungenZu[weg](e);
        });
        EXPECT_EQ(p.zustand.Spielpfad, p.spiel.spielpfad());
        EXPECT_EQ(p.zustand.Tastatur, 0);
        EXPECT_EQ(einstellungsdatei(), vorher);
        EXPECT_EQ(inhalt(neu), neuVorher);
        // The question box of this round is forgotten before the next round starts.
        p.plattform.vergiss();
    }
}

// A new folder whose autoexec.cfg cannot be made on OK (it is gone since the
// choice): the box says so, the window stays and nothing is taken over.
TEST_F(EinstellungenTest, NeuerSpielordnerOhneAutoexecBleibtBeiFehler) {
    starte();
    const std::string vorher = einstellungsdatei();
    // The folder is held by a pointer so that it can be destroyed while the settings window is
    // still open.
    auto neu = std::make_unique<TempOrdner>();
    neu->datei("mp_pak0.pk3", "");
    // The path is kept before the folder is destroyed, because `neu` cannot be used afterwards.
    const std::string neuerPfad = neu->spielpfad();
    einstellungen([&](Einstellungsfenster& e) {
        imVerzeichnisfenster(p.plattform, [&](Verzeichnisfenster& v) {
            v.Dir_Change(QString::fromStdString(neu->wurzel().string()));
            QTest::mouseClick(v.OK, Qt::LeftButton);
        });
        p.plattform.antworte({IDYES});
        QTest::mouseClick(qtElement(*e.cmd_spielordner), Qt::LeftButton);
        // Destroying the `TempOrdner` before OK leaves the chosen folder without the autoexec.cfg
        // that OK must create.
        neu.reset();
        p.plattform.vergiss();
        QTest::mouseClick(qtElement(*e.cmd_ok), Qt::LeftButton);
        // A failing ASSERT here returns only from the handler, not from the test.
        ASSERT_EQ(p.plattform.meldungen().size(), 1u);
        EXPECT_EQ(p.plattform.meldungen()[0].symbol, Symbol::Fehler);
        EXPECT_NE(p.plattform.meldungen()[0].text.find(neuerPfad + "autoexec.cfg"), std::string::npos);
        // After the error the settings window stays open and the state keeps the former folder;
        // Abbruch then closes it.
        EXPECT_TRUE(e.kern().sichtbar());
        EXPECT_EQ(p.zustand.Spielpfad, p.spiel.spielpfad());
        QTest::mouseClick(qtElement(*e.cmd_abbruch), Qt::LeftButton);
    });
    EXPECT_EQ(einstellungsdatei(), vorher);
}

TEST_F(EinstellungenTest, MenueSchliesstDieAnderenFensterAberNichtUeber) {
    // Every window that a button of the start window opens, and the game-directory window.
    std::vector<std::type_index> geschlossen;
    // Each entry with a start-window button must be marked for closing, and every marked type is
    // collected, including entries without a button.
    for (const Fenstereintrag& eintrag : fensterliste()) {
        if (eintrag.knopf) {
            EXPECT_TRUE(eintrag.vorEinstellungenSchliessen) << eintrag.typ.name();
        }
        if (eintrag.vorEinstellungenSchliessen) geschlossen.push_back(eintrag.typ);
    }
    // The directory window has no button of its own but must be among the windows closed.
    ASSERT_NE(std::find(geschlossen.begin(), geschlossen.end(), typeid(Verzeichnisfenster)), geschlossen.end());
    starte();
    // Every collected window and the splash screen are opened, and text typed into the editor
    // leaves it with unsaved changes.
    for (const std::type_index& typ : geschlossen) p.fenster.zeigeNichtmodal(typ);
    p.fenster.zeigeNichtmodal<Splashscreen>();
    p.geladen<Editorfenster>().ausgabe->insertPlainText("bind k kill\n");
    p.plattform.vergiss();

    // The editor asks about its unsaved text first: Cancel keeps it and
    // every other window, and the settings window does not open.
    p.plattform.antworte({IDCANCEL});
    p.geladen<Startfenster>().mnu_einstellungen->waehle();
    EXPECT_EQ(p.plattform.modalGezeigt(), 0);
    for (const std::type_index& typ : geschlossen) EXPECT_NE(p.fenster.geladen(typ), nullptr) << typ.name();
    ASSERT_EQ(p.plattform.meldungen().size(), 1u);
    EXPECT_EQ(p.plattform.meldungen()[0].knoepfe, Knoepfe::SpeichernVerwerfenAbbrechen);
    EXPECT_TRUE(p.geladen<Editorfenster>().ausgabe->toPlainText().startsWith("bind k kill"));

    // Discard: everything closes, the editor's text is gone.
    p.plattform.vergiss();
    // The queued No answers the editor's question with discard.
    p.plattform.antworte({IDNO});
    einstellungen([&](Einstellungsfenster& e) {
        for (const std::type_index& typ : geschlossen) EXPECT_EQ(p.fenster.geladen(typ), nullptr) << typ.name();
        // While the settings window is open, the collected windows are already gone and the splash
        // screen is still there.
        EXPECT_NE(p.fenster.geladen<Splashscreen>(), nullptr);
        QTest::mouseClick(qtElement(*e.cmd_abbruch), Qt::LeftButton);
    });
    for (const std::type_index& typ : geschlossen) EXPECT_EQ(p.fenster.geladen(typ), nullptr) << typ.name();
    EXPECT_NE(p.fenster.geladen<Splashscreen>(), nullptr);
    EXPECT_NE(p.fenster.geladen<Startfenster>(), nullptr);
    // The one recorded box is the editor's question, asked again after `vergiss`.
    EXPECT_EQ(p.plattform.meldungen().size(), 1u);

    // The editor's discarded text is gone: it opens with the file again.
    p.fenster.zeigeNichtmodal<Editorfenster>();
    // The reopened editor shows the file's content, not the discarded text.
    EXPECT_EQ(p.geladen<Editorfenster>().ausgabe->toPlainText(), "exec \"bindalias_rtcw.cfg\"");
}

}  // namespace
