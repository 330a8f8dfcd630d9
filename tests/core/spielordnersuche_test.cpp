// The search for the game's main folder: the fixture machine in
// tests/fixtures/spielsuche stands for a home folder with the port's folder,
// Steam whose library list names a second library, Proton's prefix and a Wine
// prefix; the Windows places are folders of a temporary directory.
#include <gtest/gtest.h>

#include <fstream>
#include <stop_token>

#include "spiel/spielordnersuche.h"
#include "spiel/steambibliotheken.h"
#include "core/testdateien.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRechner = fs::path(QUORVEL_FIXTURES) / "spielsuche";
const fs::path kHeim = kRechner / "home" / "spieler";

Suchorte linuxOrte(const fs::path& heim = kHeim) {
    Suchorte orte;
    orte.heim = heim;
    orte.wurzel = kRechner;
    return orte;
}

std::vector<fs::path> echt(const std::vector<fs::path>& ordner) {
    std::vector<fs::path> ergebnis;
    for (const fs::path& pfad : ordner) ergebnis.push_back(fs::canonical(pfad));
    return ergebnis;
}

TEST(Spielordnersuche, FindetDenOrdnerDesPortsSteambibliothekenUndWeinprefixe) {
    const std::vector<fs::path> erwartet = {
        // Folders that hold the game's configuration or an autoexec.cfg come first.
        kHeim / ".wolf" / "main",
        kHeim / ".wine" / "drive_c" / "Program Files (x86)" / "Return to Castle Wolfenstein" / "main",
        // Proton's prefix in the first library, then the second library that the list names.
        kHeim / ".local/share/Steam/steamapps/compatdata/9010/pfx/drive_c/users/steamuser/Documents/RTCW/main",
        kRechner / "mnt/spiele/SteamLibrary/steamapps/common/Return To Castle Wolfenstein/Main",
    };
    EXPECT_EQ(echt(Spielordnersuche(linuxOrte())), echt(erwartet));
}

TEST(Spielordnersuche, NichtsGefundenGibtEineLeereListe) {
    EXPECT_TRUE(Spielordnersuche(Suchorte{}).empty());
    TempOrdner leer;
    EXPECT_TRUE(Spielordnersuche(linuxOrte(leer.wurzel())).empty());
    // A home folder that does not exist.
    EXPECT_TRUE(Spielordnersuche(linuxOrte(leer.wurzel() / "fehlt")).empty());
}

TEST(Spielordnersuche, XdgDatenordnerUndSeineVorgabe) {
    TempOrdner heim;
    fs::create_directories(heim.wurzel() / ".local" / "share" / "iortcw" / "main");
    fs::create_directories(heim.wurzel() / "daten" / "iortcw" / "main");
    Suchorte orte = linuxOrte(heim.wurzel());
    EXPECT_EQ(Spielordnersuche(orte), (std::vector{heim.wurzel() / ".local" / "share" / "iortcw" / "main"}));
    orte.xdgDaten = heim.wurzel() / "daten";
    EXPECT_EQ(Spielordnersuche(orte), (std::vector{heim.wurzel() / "daten" / "iortcw" / "main"}));
}

TEST(Spielordnersuche, JederOrdnerKommtEinmalAuchUeberVerknuepfungen) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links on Windows need rights an ordinary user lacks";
#endif
    // Steam links ~/.steam/steam to its folder; the library list names the folder itself too.
    TempOrdner heim;
    const fs::path steam = heim.wurzel() / ".local" / "share" / "Steam";
    fs::create_directories(steam / "steamapps" / "common" / "Return To Castle Wolfenstein" / "main");
    fs::create_directories(heim.wurzel() / ".steam");
    fs::create_directory_symlink(steam, heim.wurzel() / ".steam" / "steam");
    std::ofstream(steam / "steamapps" / "libraryfolders.vdf")
        << "\"libraryfolders\" { \"0\" { \"path\" \"" << steam.string() << "\" } }";
    Suchorte orte = linuxOrte(heim.wurzel());
    orte.wurzel = "/";
    EXPECT_EQ(echt(Spielordnersuche(orte)),
              (std::vector{fs::canonical(steam / "steamapps" / "common" / "Return To Castle Wolfenstein" / "main")}));
}

// Steam writes absolute library paths; a relative one would be read from the
// folder the program happens to run in, so it is passed over.
TEST(Spielordnersuche, RelativeBibliothekWirdUebergangen) {
    TempOrdner heim;
    const fs::path steam = heim.wurzel() / ".local" / "share" / "Steam";
    fs::create_directories(steam / "steamapps");
    fs::create_directories(heim.wurzel() / "lib" / "steamapps" / "common" / "Return To Castle Wolfenstein" / "Main");
    std::ofstream(steam / "steamapps" / "libraryfolders.vdf") << "\"libraryfolders\" { \"0\" { \"path\" \"lib\" } }";
    const fs::path vorher = fs::current_path();
    fs::current_path(heim.wurzel());
    Suchorte orte = linuxOrte(heim.wurzel());
    orte.wurzel.clear();
    const std::vector<fs::path> gefunden = Spielordnersuche(orte);
    fs::current_path(vorher);
    EXPECT_TRUE(gefunden.empty());
}

// The search stops when it is told to or its time is up, with what it found
// by then; a window waiting for it is never held up by a machine full of folders.
TEST(Spielordnersuche, HaeltAnUndHatEineFrist) {
    std::stop_source halt;
    halt.request_stop();
    EXPECT_TRUE(Spielordnersuche(linuxOrte(), {halt.get_token()}).empty());
    EXPECT_TRUE(Spielordnersuche(linuxOrte(), {{}, std::chrono::seconds(0)}).empty());
    EXPECT_EQ(Spielordnersuche(linuxOrte(), {{}, std::chrono::seconds(60)}).size(), 4u);
}

TEST(Spielordnersuche, WindowsDokumenteRegistrierungSteamUndProgrammordner) {
    TempOrdner c;
    const fs::path& w = c.wurzel();
    const std::vector<fs::path> ordner = {
        w / "Users" / "Spieler" / "Documents" / "RTCW" / "main",
        w / "Spiele" / "RTCW" / "Main",
        w / "Steam" / "steamapps" / "common" / "Return To Castle Wolfenstein" / "Main",
        w / "Program Files (x86)" / "Return to Castle Wolfenstein" / "Main",
        w / "Program Files" / "GOG Galaxy" / "Games" / "Return to Castle Wolfenstein" / "Main",
        w / "GOG Games" / "Return to Castle Wolfenstein" / "Main",
    };
    for (const fs::path& pfad : ordner) fs::create_directories(pfad);
    Suchorte orte;
    orte.dokumente = w / "Users" / "Spieler" / "Documents";
    orte.installiert = {w / "Spiele" / "RTCW", w / "Fehlt"};
    orte.steam = {w / "Steam"};
    orte.programmordner = {w / "Program Files", w / "Program Files (x86)"};
    orte.laufwerk = w;
    const std::vector<fs::path> erwartet = {ordner[0], ordner[1], ordner[2], ordner[4], ordner[3], ordner[5]};
    EXPECT_EQ(Spielordnersuche(orte), erwartet);
}

TEST(Steambibliotheken, BeideFormenMitEscapesUndKommentaren) {
    struct Fall {
        std::string vdf;
        std::vector<std::string> ordner;
    };
    const Fall faelle[] = {
        {"\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/home/a/.local/share/Steam\"\n\t\t\"apps\"\n\t\t{\n"
         "\t\t\t\"9010\"\t\t\"1\"\n\t\t}\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"/mnt/Spiele\"\n\t}\n}\n",
         {"/home/a/.local/share/Steam", "/mnt/Spiele"}},
        // The older form: numbered keys whose value is the folder; Windows paths escaped.
        {"\"LibraryFolders\"\r\n{\r\n\t\"TimeNextStatsReport\"\t\t\"1600000000\"\r\n"
         "\t\"ContentStatsID\"\t\t\"-123\"\r\n\t\"1\"\t\t\"D:\\\\Steam Bibliothek\"\r\n}\r\n",
         {"D:\\Steam Bibliothek"}},
        {"// comment \"path\" \"/nein\"\n\"libraryfolders\" { \"0\" { \"PATH\" \"/ja \\\"x\\\"\" } }", {"/ja \"x\""}},
        // Apps' numbered entries one level deeper are no folders; nor is an empty path.
        {"\"libraryfolders\" { \"0\" { \"apps\" { \"9010\" \"5\" } \"path\" \"\" } }", {}},
        {"", {}},
        {"\"libraryfolders\" { \"0\" { \"path\" ", {}},
        {"}}}{{\"path\"", {}},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(Steambibliotheken(fall.vdf), fall.ordner) << fall.vdf;
}

}  // namespace
