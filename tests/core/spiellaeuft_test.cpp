// The game running while the program would write wolfconfig_mp.cfg: the
// running programs read from a proc file system laid out by the test, the
// game's executables, and the question before every write of the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "spiel/spiellaeuft.h"
#include "programm/zusatztexte.h"
#include "editor/editordateien.h"
#include "scripthilfe.h"
#include "scripts/chatgenerator.h"
#include "scripts/namensscriptschreiben.h"
#include "scripts/radiogenerator.h"
#include "scripts/scriptgenerator.h"

namespace {

namespace fs = std::filesystem;
using M = std::vector<Meldung>;

// Every writer sees this list as a running game, because WolfMP.exe is in it; bash stands beside
// it as a program that is not the game.
const Programmliste kSpielLaeuft = [] { return std::vector<std::string>{"bash", "WolfMP.exe"}; };

// The box every writer must show while the game runs: the language file's text with the file name
// filled in, its title, a warning symbol, and Yes/No buttons with the second button as the
// default.
Meldung spielFrage(const std::string& catalogdatei) {
    return {einsetzen(zusatztext(Zusatztext::SpielLaeuft, catalogdatei), {"wolfconfig_mp.cfg"}),
            zusatztext(Zusatztext::SpielLaeuftTitel, catalogdatei), Symbol::Warnung, Knoepfe::JaNein,
            Standardknopf::Zweiter};
}

TEST(Spielprogramm, DieClientsDesSpielsUndDesPortsOhneRuecksichtAufGrossschreibung) {
    // Names match without regard to case, and both the original client and the port's builds
    // count, with any architecture suffix and with or without .exe.
    for (const char* name : {"WolfMP.exe", "wolfmp.exe", "WOLFMP.EXE", "iowolfmp", "iowolfmp.x86_64", "iowolfmp.x86",
                             "iowolfmp.aarch64", "iowolfmp.exe", "iowolfmp.x86_64.exe", "ioWolfMP.x86.exe"})
        EXPECT_TRUE(istSpielprogramm(name)) << name;
    // Rejected: the empty name, single-player and dedicated-server programs, a bare "wolfmp", text
    // after .exe, a prefix, and the cut "iowolfmp.aarch6".
    for (const char* name : {"", "WolfSP.exe", "iowolfsp.x86_64", "iowolfded.x86_64", "wolfmp", "WolfMP.exe.bak",
                             "xwolfmp.exe", "iowolfmp.aarch6"})
        EXPECT_FALSE(istSpielprogramm(name)) << name;
}

TEST(LaufendeProgramme, NameDesKernelsUndDateinameVonArgv0) {
#ifdef _WIN32
    // Windows has no proc file system; its own form: the system's list holds this test.
    const std::vector<std::string> namen = laufendeProgramme();
    EXPECT_NE(std::find(namen.begin(), namen.end(), "kern_tests.exe"), namen.end());
#else
    // The proc tree is built inside a temporary folder, so the result does not depend on the
    // machine.
    TempOrdner proc;
    // A cmdline file holds its arguments separated by NUL bytes, so the callers build it with an
    // explicit length to keep the embedded NULs.
    const auto prozess = [&](const std::string& pid, const std::string& comm, const std::string& cmdline) {
        fs::create_directories(proc.wurzel() / pid);
        std::ofstream(proc.wurzel() / pid / "comm", std::ios::binary) << comm;
        std::ofstream(proc.wurzel() / pid / "cmdline", std::ios::binary) << cmdline;
    };
    // 18 bytes: "/sbin/init" plus NUL is 11, and "splash" plus NUL is 7.
    prozess("1", "systemd\n", std::string("/sbin/init\0splash\0", 18));
    // Run by Wine: the kernel's name and a Windows path in argv[0].
    prozess("202", "WolfMP.exe\n", std::string("C:\\Spiele\\RTCW\\WolfMP.exe\0+set\0", 31));
    // The kernel keeps 15 characters; argv[0] holds the whole name.
    prozess("303", "iowolfmp.aarch6\n", std::string("./iowolfmp.aarch64\0", 19));
    // A kernel thread has no command line; a process that ended meanwhile has no files.
    prozess("404", "kworker/0:1\n", "");
    // Neither the empty 505 nor self, nor the uptime file, yields a name.
    fs::create_directories(proc.wurzel() / "505");
    fs::create_directories(proc.wurzel() / "self");
    std::ofstream(proc.wurzel() / "uptime") << "1.0 2.0\n";

    // Directory order is unspecified, so the names are sorted before they are compared.
    std::vector<std::string> namen = laufendeProgramme(proc.wurzel());
    std::sort(namen.begin(), namen.end());
    // Each process gives its kernel name and the file name of argv[0] (after the last / or \).
    // Duplicates stay, and kworker gives only its kernel name because its command line is empty.
    // The sort is by byte, so uppercase comes first.
    EXPECT_EQ(namen, (std::vector<std::string>{"WolfMP.exe", "WolfMP.exe", "init", "iowolfmp.aarch6",
                                               "iowolfmp.aarch64", "kworker/0:1", "systemd"}));
    // A missing root gives an empty list rather than a failure.
    EXPECT_TRUE(laufendeProgramme(proc.wurzel() / "fehlt").empty());
#endif
}

TEST(LaufendeProgramme, DasSystemNenntDieseTests) {
    const std::vector<std::string> namen = laufendeProgramme();
    EXPECT_TRUE(std::any_of(namen.begin(), namen.end(), [](const std::string& name) {
        return name == "kern_tests" || name == "kern_tests.exe";
    })) << ::testing::PrintToString(namen);
}

TEST(TrotzSpielSchreiben, FragtNurWennDasSpielLaeuft) {
    Scriptmelder still;
    EXPECT_TRUE(trotzSpielSchreiben(still, kKeinSpiel, "Deutsch.txt"));
    EXPECT_TRUE(still.meldungen.empty());

    // Scriptmelder answers the boxes in order: Yes lets the write go ahead, No stops it, and both
    // calls show the same box.
    for (const std::string catalogdatei : {"Deutsch.txt", "Englisch.txt"}) {
        Scriptmelder melder{IDYES, IDNO};
        EXPECT_TRUE(trotzSpielSchreiben(melder, kSpielLaeuft, catalogdatei));
        EXPECT_FALSE(trotzSpielSchreiben(melder, kSpielLaeuft, catalogdatei));
        EXPECT_EQ(melder.meldungen, (M{spielFrage(catalogdatei), spielFrage(catalogdatei)}));
    }
    // Shows that the file name really reached the English text.
    EXPECT_NE(spielFrage("Englisch.txt").text.find("wolfconfig_mp.cfg"), std::string::npos);
}

// Every writer of wolfconfig_mp.cfg, after its own questions have been answered Yes.
struct Schreiber {
    const char* name;
    // Answers to the writer's own questions; each test appends the answer to the game question
    // after these.
    std::vector<int> antworten;  // its own questions
    // Returns whether the writer produced its file.
    std::function<bool(Scriptmelder&, const Programmliste&, const Programmzustand&)> schreibe;
    std::vector<Meldung> eigene;  // its own boxes before the question
};

std::vector<Schreiber> alleSchreiber() {
    return {
        {"Scriptgenerator", {IDYES},
         [](Scriptmelder& m, const Programmliste& p, const Programmzustand& z) {
             return Scriptgenerator(m, p, z, {true, true, {31}}, {eingabe("k")}, {"vstr gren"}).has_value();
         },
         {kFrage}},
        {"Chatgenerator", {IDYES},
         [](Scriptmelder& m, const Programmliste& p, const Programmzustand& z) {
             Eingabe text = eingabe("Hallo");
             return Chatgenerator(m, p, z, text, true, eingabe("k")).has_value();
         },
         {kFesteFrage}},
        {"Radiogenerator", {IDYES},
         [](Scriptmelder& m, const Programmliste& p, const Programmzustand& z) {
             return Radiogenerator(m, p, z, eingabe("k"), 1).has_value();
         },
         {kFrage}},
        {"Namensscriptschreiben", {IDYES},
         [](Scriptmelder& m, const Programmliste& p, const Programmzustand& z) {
             std::array<Eingabe, 5> namen = {eingabe("A"), eingabe("B")};
             return Namensscriptschreiben(m, p, z, 2, namen, eingabe("F5"), eingabe("F6")).has_value();
         },
         {kFesteFrage}},
        {"Editorspeichern", {IDYES},
         [](Scriptmelder& m, const Programmliste& p, const Programmzustand& z) {
             // The file's loaded state is passed in as the editor would hold it. Because the
             // save's result is not used, success is judged by whether the file exists afterwards.
             Dateistand geladen = Editortextlesen(z.Spielpfad + "wolfconfig_mp.cfg").stand;
             Editorspeichern(m, p, z, kConfigTitel, {"bind k \"vstr gren\"", std::nullopt}, geladen);
             return gibtEs(z.Spielpfad + "wolfconfig_mp.cfg");
         },
         {{"L44", "L45", Symbol::Frage, Knoepfe::JaNein}}},
    };
}

TEST(TrotzSpielSchreiben, NeinLaesstJedenSchreiberOhneEineGeschriebeneDatei) {
    for (const Schreiber& schreiber : alleSchreiber()) {
        Scriptordner s;
        std::vector<int> antworten = schreiber.antworten;
        antworten.push_back(IDNO);
        Scriptmelder melder(antworten);
        EXPECT_FALSE(schreiber.schreibe(melder, kSpielLaeuft, s.zustand)) << schreiber.name;
        M erwartet = schreiber.eigene;
        erwartet.push_back(spielFrage("Deutsch.txt"));
        EXPECT_EQ(melder.meldungen, erwartet) << schreiber.name;
        // The folder stays empty after No, so nothing at all is written, not even part of a file.
        EXPECT_TRUE(fs::is_empty(s.ordner.wurzel())) << schreiber.name;
    }
}

TEST(TrotzSpielSchreiben, JaSchreibtWieOhneSpiel) {
    for (const Schreiber& schreiber : alleSchreiber()) {
        Scriptordner s;
        std::vector<int> antworten = schreiber.antworten;
        antworten.push_back(IDYES);
        Scriptmelder melder(antworten);
        EXPECT_TRUE(schreiber.schreibe(melder, kSpielLaeuft, s.zustand)) << schreiber.name;
        // After Yes, each writer's file contains a bind, just as it would without the game
        // running.
        EXPECT_NE(s.wolfconfig().find("bind"), std::string::npos) << schreiber.name;
    }
}

TEST(TrotzSpielSchreiben, AutoexecSpeichernFragtNicht) {
    Scriptordner s;
    Scriptmelder melder{IDYES};
    Dateistand geladen;
    Editorspeichern(melder, kSpielLaeuft, s.zustand, kAutoexecTitel, {"exec x.cfg", std::nullopt}, geladen);
    // Only the editor's own box appears: saving autoexec.cfg asks no game question even while the
    // game runs.
    EXPECT_EQ(melder.meldungen, (M{{"L44", "L45", Symbol::Frage, Knoepfe::JaNein}}));
    // The saved text ends with CRLF.
    EXPECT_EQ(lies(s.ordner.pfad("autoexec.cfg")), "exec x.cfg\r\n");
}

}  // namespace
