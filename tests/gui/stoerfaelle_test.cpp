// Every write the program makes, each under every fault that can meet it: a
// full disk (the file is a link to the kernel's always-full device), a game
// directory that vanished while the program runs, a program folder that takes
// no new file, and a file that is a folder. Each time the player gets a clear
// message box, the program goes on with its windows open, and no file that
// was there before is shortened or changed. A file that the player made
// read-only also keeps its mode.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <functional>
#include <map>

#include <unistd.h>

#include "start/fenster/einstellungen_fenster.h"
#include "start/fenster/sprachfenster.h"
#include "start/fenster/startfenster.h"
#include "start/fenster/verzeichnisfenster.h"
#include "editor/fenster/editorfenster.h"
#include "programmumgebung.h"
#include "scripts/fenster/namensscript.h"
#include "scripts/fenster/waffenscripte.h"

namespace {

namespace fs = std::filesystem;

constexpr fs::perms kNurLesen = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

enum class Stoerung { VollePlatte, OrdnerVerschwunden, OrdnerNimmtNichts, DateiIstOrdner, Schreibgeschuetzt };

const char* name(Stoerung s) {
    switch (s) {
        case Stoerung::VollePlatte: return "full disk";
        case Stoerung::OrdnerVerschwunden: return "vanished game directory";
        case Stoerung::OrdnerNimmtNichts: return "read-only program folder";
        case Stoerung::DateiIstOrdner: return "file that is a folder";
        case Stoerung::Schreibgeschuetzt: return "read-only file";
    }
    return "";
}

// Every file below a folder with its bytes; a link with where it points.
std::map<std::string, std::string> inhalt(const fs::path& ordner) {
    std::map<std::string, std::string> dateien;
    if (!fs::exists(ordner)) return dateien;
    for (const auto& eintrag : fs::recursive_directory_iterator(ordner)) {
        const std::string name = eintrag.path().lexically_relative(ordner).string();
        if (eintrag.is_symlink())
            dateien[name] = "-> " + fs::read_symlink(eintrag.path()).string();
        else if (eintrag.is_directory())
            dateien[name] = "<folder>";
        else
            dateien[name] = lies(eintrag.path().string());
    }
    return dateien;
}

// Makes the folder refuse new files. Root writes there all the same, so the
// test "als_gewoehnlicher_nutzer_fenster" runs these cases as an ordinary user.
void nimmtNichts(const fs::path& ordner) { fs::permissions(ordner, fs::perms::owner_read | fs::perms::owner_exec); }

struct Lauf;

// One write of the program: what must be in place before, which file it
// writes, and how the player makes the program write it. The action returns
// the window that must still be open afterwards.
struct Schreibstelle {
    const char* name;
    bool imProgrammordner;
    bool beimStart;  // a write of the start's preparation of the game directory
    const char* datei;
    std::function<void(Lauf&)> vorher;
    std::function<QWidget*(Lauf&, const std::function<void()>& stoere)> handlung;
};

struct Lauf : Programmumgebung {
    Startfenster& starte() {
        fenster.zeigeNichtmodal<Startfenster>();
        return geladen<Startfenster>();
    }
    template <class F>
    F& oeffne() {
        QTest::mouseClick(qtElement(*geladen<Startfenster>().knopf<F>()), Qt::LeftButton);
        return geladen<F>();
    }
};

// The writes of the start's preparation: the program is simply started.
QWidget* stoereUndStarte(Lauf& l, const std::function<void()>& stoere) {
    stoere();
    return &qtFlaeche(l.starte());
}

const Schreibstelle kSchreibstellen[] = {
    {"settings at the first run", true, false, "quorvel_rtcw.cfg",
     [](Lauf& l) {
         l.spiel.datei("autoexec.cfg", std::string(kExeczeile) + "\r\n");
         l.spiel.datei("bindalias_rtcw.cfg", kTestalias);
     },
     [](Lauf& l, const std::function<void()>& stoere) -> QWidget* {
         stoere();
         l.plattform.beiModal([](Fenster& f) {
             auto& sprache = dynamic_cast<Sprachfenster&>(f);
             sprache.opt_deutsch->setzeGewaehlt(true);
             QTest::mouseClick(qtElement(*sprache.cmd_ok), Qt::LeftButton);
         });
         l.plattform.beiModal([&l](Fenster& f) {
             auto& v = dynamic_cast<Verzeichnisfenster&>(f);
             v.Dir_Change(QString::fromStdString(l.spiel.wurzel().string()));
             v.File->setCurrentItem(v.File->findItems("autoexec.cfg", Qt::MatchExactly).front());
             QTest::mouseClick(v.OK, Qt::LeftButton);
         });
         return &qtFlaeche(l.starte());
     }},
    {"settings from the settings window", true, false, "quorvel_rtcw.cfg", [](Lauf& l) { l.eingerichtet(); },
     [](Lauf& l, const std::function<void()>& stoere) -> QWidget* {
         Startfenster& start = l.starte();
         stoere();
         l.plattform.beiModal([](Fenster& f) {
             QTest::mouseClick(qtElement(*dynamic_cast<Einstellungsfenster&>(f).cmd_ok), Qt::LeftButton);
         });
         start.mnu_einstellungen->waehle();
         return &qtFlaeche(start);
     }},
    {"alias copy", false, true, "bindalias_rtcw.cfg",
     [](Lauf& l) {
         l.eingerichtet();
         l.spiel.datei("bindalias_rtcw.cfg", "//03\r\nset alt \"1\"\r\n");
     },
     stoereUndStarte},
    {"exec line for autoexec.cfg", false, true, "autoexec.cfg",
     [](Lauf& l) {
         l.eingerichtet();
         l.spiel.datei("autoexec.cfg", "bind x \"y\"\n");
     },
     stoereUndStarte},
    {"script lines", false, false, "wolfconfig_mp.cfg",
     [](Lauf& l) {
         l.eingerichtet();
         l.spiel.datei("wolfconfig_mp.cfg", "bind x \"y\"\n");
     },
     [](Lauf& l, const std::function<void()>& stoere) -> QWidget* {
         l.starte();
         auto& w = l.oeffne<Waffenscripte>();
         w.Text1->setzeText("k");
         stoere();
         l.plattform.antworte({IDYES});
         QTest::mouseClick(qtElement(*w.ok), Qt::LeftButton);
         EXPECT_EQ(w.Text1->text(), "k");
         return &qtFlaeche(w);
     }},
    {"name files", false, false, "bindnam1.cfg",
     [](Lauf& l) {
         l.eingerichtet();
         l.spiel.datei("wolfconfig_mp.cfg", "bind x \"y\"\n");
         l.spiel.datei("bindnam.cfg", "alt\r\n");
         l.spiel.datei("bindnam1.cfg", "name \"Alt\"\r\n");
     },
     [](Lauf& l, const std::function<void()>& stoere) -> QWidget* {
         l.starte();
         auto& n = l.oeffne<Namensscript>();
         n.name1->setzeText("Alpha");
         n.name2->setzeText("Bravo");
         n.wechsel->setzeText("F5");
         n.ausfuehren->setzeText("F6");
         stoere();
         l.plattform.antworte({IDYES});
         QTest::mouseClick(qtElement(*n.ok), Qt::LeftButton);
         EXPECT_EQ(n.wechsel->text(), "F5");
         return &qtFlaeche(n);
     }},
    {"editor save", false, false, "autoexec.cfg", [](Lauf& l) { l.eingerichtet(); },
     [](Lauf& l, const std::function<void()>& stoere) -> QWidget* {
         l.starte();
         auto& e = l.oeffne<Editorfenster>();
         e.ausgabe->setPlainText("bind k kill");
         stoere();
         l.plattform.antworte({IDYES});
         e.speichern->trigger();
         EXPECT_EQ(e.ausgabe->toPlainText(), "bind k kill");
         return &e;
     }},
};

// Which faults meet which write: the vanished and the read-only folder are
// the game directory's and the program folder's own.
bool trifft(const Schreibstelle& stelle, Stoerung stoerung) {
    if (stoerung == Stoerung::OrdnerVerschwunden) return !stelle.imProgrammordner;
    if (stoerung == Stoerung::OrdnerNimmtNichts) return stelle.imProgrammordner;
    return true;
}

TEST(Stoerfaelle, JedeSchreibstelleMeldetUndLaesstAllesStehen) {
    for (const Schreibstelle& stelle : kSchreibstellen) {
        for (Stoerung stoerung : {Stoerung::VollePlatte, Stoerung::OrdnerVerschwunden, Stoerung::OrdnerNimmtNichts,
                                  Stoerung::DateiIstOrdner, Stoerung::Schreibgeschuetzt}) {
            if (!trifft(stelle, stoerung)) continue;
            if (stoerung == Stoerung::VollePlatte && !fs::exists("/dev/full")) continue;  // Linux's device
            if (stoerung == Stoerung::OrdnerNimmtNichts && ::geteuid() == 0) continue;  // root writes there anyway
            SCOPED_TRACE(std::string(stelle.name) + ", " + name(stoerung));
            Lauf l;
            stelle.vorher(l);
            TempOrdner& ordner = stelle.imProgrammordner ? l.programm : l.spiel;
            const std::string ziel = ordner.pfad(stelle.datei);
            std::map<std::string, std::string> vorherProgramm;
            std::map<std::string, std::string> vorherSpiel;

            // The fault comes just before the write; from then on the program
            // must not change what is there.
            const auto stoere = [&] {
                switch (stoerung) {
                    case Stoerung::VollePlatte:
                        fs::remove(ziel);
                        fs::create_symlink("/dev/full", ziel);
                        break;
                    case Stoerung::OrdnerVerschwunden: fs::remove_all(ordner.wurzel()); break;
                    case Stoerung::OrdnerNimmtNichts: nimmtNichts(ordner.wurzel()); break;
                    case Stoerung::DateiIstOrdner:
                        fs::remove(ziel);
                        fs::create_directories(ziel + "/darin");
                        break;
                    case Stoerung::Schreibgeschuetzt:
                        if (!fs::exists(ziel)) ordner.datei(stelle.datei, "kaputt\r\n");
                        fs::permissions(ziel, kNurLesen);
                        break;
                }
                vorherProgramm = inhalt(l.programm.wurzel());
                vorherSpiel = inhalt(l.spiel.wurzel());
            };
            l.plattform.vergiss();
            QWidget* offen = nullptr;
            ASSERT_NO_THROW(offen = stelle.handlung(l, stoere)) << "the program ended";
            ASSERT_TRUE(offen);
            EXPECT_TRUE(offen->isVisible());

            // The preparation at the start reports a start script that it
            // cannot read or extend by its own message (and goes no further);
            // every other write by a box that names the file and why.
            ASSERT_FALSE(l.plattform.meldungen().empty());
            const Meldung& meldung = l.plattform.meldungen().back();
            if (stelle.beimStart &&
                (std::string(stelle.datei) == "autoexec.cfg" || stoerung == Stoerung::OrdnerVerschwunden)) {
                EXPECT_EQ(meldung, (Meldung{"D50", "D51", Symbol::Fehler, Knoepfe::OK}));
            } else {
                EXPECT_EQ(meldung.titel, "Dateifehler");
                EXPECT_EQ(meldung.symbol, Symbol::Fehler);
                EXPECT_EQ(meldung.knoepfe, Knoepfe::OK);
                EXPECT_NE(meldung.text.find(ziel), std::string::npos) << meldung.text;
                EXPECT_NE(meldung.text.find("Grund: "), std::string::npos) << meldung.text;
            }

            std::error_code keinFehler;
            fs::permissions(ordner.wurzel(), fs::perms::owner_all, keinFehler);
            EXPECT_EQ(inhalt(l.programm.wurzel()), vorherProgramm);
            EXPECT_EQ(inhalt(l.spiel.wurzel()), vorherSpiel);
            if (stoerung == Stoerung::Schreibgeschuetzt) {
                EXPECT_EQ(fs::status(ziel).permissions(), kNurLesen);
            }
        }
    }
}

}  // namespace
