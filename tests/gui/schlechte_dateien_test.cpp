// The whole program given files of bytes no player means to give it (random
// bytes, nothing, a 200 MB line, NUL bytes, 200 MB of game lines) as its
// settings file, its catalog, the alias copy, the game's start script and the
// game's config. It reacts as to any unusable file of that kind and goes on.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "programm/catalog.h"
#include "start/fenster/sprachfenster.h"
#include "start/fenster/startfenster.h"
#include "start/fenster/verzeichnisfenster.h"
#include "core/schlechte_eingaben.h"
#include "programmumgebung.h"
#include "scripts/fenster/waffenscripte.h"
#include "tastenhilfe.h"

namespace {

namespace fs = std::filesystem;

const std::string kExec(kExeczeile);

struct SchlechteDateien : ::testing::TestWithParam<SchlechteEingabe> {
    SchlechteDateien() { GetParam().schreibe(vorlage.pfad("eingabe")); }
    ~SchlechteDateien() override { fs::remove(vorlage.pfad("eingabe")); }

    // The input becomes the file; true when it is one of the 200 MB of game lines.
    bool lege(TempOrdner& ordner, const std::string& name) {
        fs::remove(ordner.pfad(name));
        fs::rename(vorlage.pfad("eingabe"), ordner.pfad(name));
        return std::string(GetParam().name) == "200 MB of game lines";
    }
    void zurueck(TempOrdner& ordner, const std::string& name) {
        fs::rename(ordner.pfad(name), vorlage.pfad("eingabe"));
    }

    Startfenster& starte(Programmumgebung& p) {
        p.fenster.zeigeNichtmodal<Startfenster>();
        return p.geladen<Startfenster>();
    }

    TempOrdner vorlage;
};

TEST_P(SchlechteDateien, EinstellungenFuehrenZurErsteinrichtung) {
    Programmumgebung p;
    lege(p.programm, "quorvel_rtcw.cfg");
    const auto groesse = fs::file_size(p.programm.pfad("quorvel_rtcw.cfg"));
    p.plattform.beiModal([](Fenster& f) { QTest::mouseClick(qtElement(*dynamic_cast<Sprachfenster&>(f).cmd_ok), Qt::LeftButton); });
    p.plattform.beiModal([](Fenster& f) { QTest::mouseClick(dynamic_cast<Verzeichnisfenster&>(f).Abbruch, Qt::LeftButton); });
    EXPECT_THROW(starte(p), ProgrammEnde);
    EXPECT_EQ(p.plattform.meldungen(), (std::vector<Meldung>{{"E52", "E53", Symbol::Information, Knoepfe::OK},
                                                             {"E54", "E55", Symbol::Fehler, Knoepfe::OK}}));
    EXPECT_EQ(fs::file_size(p.programm.pfad("quorvel_rtcw.cfg")), groesse);
    zurueck(p.programm, "quorvel_rtcw.cfg");
}

TEST_P(SchlechteDateien, CatalogEndetMitDemCatalogfehler) {
    Programmumgebung p;
    p.eingerichtet();
    lege(p.programm, "catalogs/Deutsch.txt");
    // A catalog of no lines too: its buttons would all be blank.
    EXPECT_THROW(starte(p), ProgrammEnde);
    EXPECT_EQ(p.plattform.meldungen(),
              (std::vector<Meldung>{{std::string(kCatalogFehlerText), std::string(kCatalogFehlerTitel),
                                     Symbol::Fehler, Knoepfe::OK}}));
    zurueck(p.programm, "catalogs/Deutsch.txt");
}

TEST_P(SchlechteDateien, AliaskopieWirdErneuert) {
    Programmumgebung p;
    p.eingerichtet();
    lege(p.spiel, "bindalias_rtcw.cfg");
    EXPECT_TRUE(starte(p).kern().sichtbar());
    EXPECT_EQ(p.plattform.meldungen(), (std::vector<Meldung>{{"D49", std::nullopt, Symbol::Keins, Knoepfe::OK}}));
    EXPECT_EQ(lies(p.spiel.pfad("bindalias_rtcw.cfg")), kTestalias);
}

TEST_P(SchlechteDateien, AutoexecBekommtDieExeczeileAngehaengt) {
    Programmumgebung p;
    p.eingerichtet();
    const bool hatExeczeile = lege(p.spiel, "autoexec.cfg");
    const std::string pfad = p.spiel.pfad("autoexec.cfg");
    const auto groesse = fs::file_size(pfad);
    char letztes = '\n';
    if (groesse > 0) std::ifstream(pfad, std::ios::binary).seekg(-1, std::ios::end).get(letztes);
    EXPECT_TRUE(starte(p).kern().sichtbar());
    if (hatExeczeile) {
        EXPECT_TRUE(p.plattform.meldungen().empty());
        EXPECT_EQ(fs::file_size(pfad), groesse);
    } else {
        EXPECT_EQ(p.plattform.meldungen(), (std::vector<Meldung>{{"D48", std::nullopt, Symbol::Keins, Knoepfe::OK}}));
        // A last line without its end is ended first, with one of the line ends.
        std::ifstream datei(pfad, std::ios::binary);
        datei.seekg(static_cast<std::streamoff>(groesse));
        const std::string angehaengt(std::istreambuf_iterator<char>(datei), {});
        const std::string exec = "\r\n" + kExec + "\r\n";
        ASSERT_TRUE(angehaengt.ends_with(exec)) << angehaengt;
        const std::string ende = angehaengt.substr(0, angehaengt.size() - exec.size());
        if (letztes == '\n' || letztes == '\r')
            EXPECT_EQ(ende, "");
        else
            EXPECT_TRUE(ende == "\n" || ende == "\r\n" || ende == "\r") << ende;
    }
}

TEST_P(SchlechteDateien, SpielkonfigurationBeimTastenfang) {
    Programmumgebung p;
    p.eingerichtet();
    lege(p.spiel, "wolfconfig_mp.cfg");
    // The 200 MB of game lines end in a bind of k that the game reads as more
    // words of the bind before it (that line lacks its line end): k stays free.
    const bool hatBindungVonK = false;
    starte(p);
    QTest::mouseClick(qtElement(*p.geladen<Startfenster>().knopf<Waffenscripte>()), Qt::LeftButton);
    auto& waffen = p.geladen<Waffenscripte>();
    p.plattform.vergiss();
    fangeTaste(p.plattform, 45, Qt::Key_K, "k");
    if (hatBindungVonK) p.plattform.antworte({IDYES});
    QTest::mouseClick(qtElement(*waffen.tastenbelegung), Qt::LeftButton);
    EXPECT_EQ(waffen.Text1->text(), "k");
    if (hatBindungVonK) {
        ASSERT_EQ(p.plattform.meldungen().size(), 1u);
        EXPECT_EQ(p.plattform.meldungen()[0].text, "D60: bind k \"vstr gren\"");
    } else {
        EXPECT_TRUE(p.plattform.meldungen().empty());
    }
    zurueck(p.spiel, "wolfconfig_mp.cfg");
}

INSTANTIATE_TEST_SUITE_P(Alle, SchlechteDateien, ::testing::ValuesIn(kSchlechteEingaben),
                         [](const auto& info) { return testname(info.param); });

}  // namespace
