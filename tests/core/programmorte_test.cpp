// Where the program reads its data and keeps its settings: a portable folder,
// an install with the data apart, and the player's configuration folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "programm/einstellungen.h"
#include "programm/programmorte.h"
#include "core/testdateien.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

// Folders as an install leaves them: "bin" for the executable's folder,
// "share/quorvelrtcw" for the installed data; every folder gets a catalogs/.
struct Aufbau {
    std::vector<std::string> catalogordner;
    bool einstellungenDaneben;
    bool schreibbar;
    bool benutzerordner;
    std::string daten;          // relative to the work folder
    std::string einstellungen;  // relative; "BENUTZER" for the player's folder
};

TEST(Programmorte, DatenUndEinstellungenJeNachInstallation) {
    const std::vector<Aufbau> faelle = {
        // A portable folder that may be written keeps everything beside the executable.
        {{"bin"}, false, true, true, "bin", "bin"},
        // Read-only, the settings go to the player; a settings file there is used.
        {{"bin"}, false, false, true, "bin", "BENUTZER"},
        {{"bin"}, true, false, true, "bin", "bin"},
        // An install with the data apart never writes beside the executable,
        // even where it may (root), and ignores a settings file there.
        {{"share/quorvelrtcw"}, false, false, true, "share/quorvelrtcw", "BENUTZER"},
        {{"share/quorvelrtcw"}, true, true, true, "share/quorvelrtcw", "BENUTZER"},
        // Data beside the executable outranks an installed copy.
        {{"bin", "share/quorvelrtcw"}, false, true, true, "bin", "bin"},
        // Without data anywhere, the folder of the executable (the catalog load says so).
        {{}, false, true, true, "bin", "bin"},
        // No folder of the player's: the settings stay beside the executable.
        {{"share/quorvelrtcw"}, false, false, false, "share/quorvelrtcw", "bin"},
    };
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        const Aufbau& fall = faelle[i];
        TempOrdner arbeit;
        const fs::path wurzel = arbeit.wurzel();
        fs::create_directories(wurzel / "bin");
        for (const auto& ordner : fall.catalogordner) fs::create_directories(wurzel / ordner / "catalogs");
        if (fall.einstellungenDaneben) std::ofstream(wurzel / "bin" / "quorvel_rtcw.cfg") << "x";
        const fs::path benutzer = fall.benutzerordner ? wurzel / "heim" / ".config" / "quorvelrtcw" : fs::path();

        const Programmorte orte = programmorte(wurzel / "bin", fall.schreibbar, benutzer);
        EXPECT_EQ(orte.daten, (wurzel / fall.daten).lexically_normal()) << "case " << i;
        EXPECT_EQ(orte.einstellungen, fall.einstellungen == "BENUTZER" ? benutzer : wurzel / fall.einstellungen)
            << "case " << i;
    }
}

TEST(Programmorte, XdgKonfigurationsordner) {
    struct Fall {
        const char* xdg;
        const char* heim;
        fs::path erwartet;
    };
    const std::vector<Fall> faelle = {
        {"/daten/konfig", "/home/spieler", fs::path("/daten/konfig") / "quorvelrtcw"},
        {nullptr, "/home/spieler", fs::path("/home/spieler") / ".config" / "quorvelrtcw"},
        {"", "/home/spieler", fs::path("/home/spieler") / ".config" / "quorvelrtcw"},
        {"relativ/konfig", "/home/spieler", fs::path("/home/spieler") / ".config" / "quorvelrtcw"},
        {nullptr, nullptr, fs::path()},
        {nullptr, "", fs::path()},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(xdgEinstellungsordner(fall.xdg, fall.heim), fall.erwartet)
            << (fall.xdg ? fall.xdg : "(unset)") << ", " << (fall.heim ? fall.heim : "(unset)");
}

TEST(Programmorte, BenutzerordnerDesSystems) {
    const fs::path ordner = benutzerEinstellungsordner();
#ifdef _WIN32
    EXPECT_TRUE(ordner.is_absolute()) << ordner.string();
    EXPECT_EQ(ordner.filename(), fs::path("QuorvelRTCW"));
#else
    const char* vorher = std::getenv("XDG_CONFIG_HOME");
    const std::string gemerkt = vorher ? vorher : "";
    ::setenv("XDG_CONFIG_HOME", "/etc/xdg-test", 1);
    EXPECT_EQ(benutzerEinstellungsordner(), fs::path("/etc/xdg-test/quorvelrtcw"));
    vorher ? ::setenv("XDG_CONFIG_HOME", gemerkt.c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(ordner.filename(), fs::path("quorvelrtcw"));
#endif
}

TEST(Programmorte, SchreibbarerOrdner) {
    TempOrdner arbeit;
    EXPECT_TRUE(ordnerSchreibbar(arbeit.wurzel()));
    EXPECT_FALSE(ordnerSchreibbar(arbeit.wurzel() / "fehlt"));
    EXPECT_FALSE(ordnerSchreibbar(arbeit.datei("datei", "x")));
    EXPECT_EQ(std::distance(fs::directory_iterator(arbeit.wurzel()), fs::directory_iterator()), 1)
        << "the test left a file behind";
#ifndef _WIN32
    // Root may write any folder; als_gewoehnlicher_nutzer runs this as an ordinary user.
    if (::geteuid() == 0) GTEST_SKIP() << "root may write a read-only folder";
    fs::permissions(arbeit.wurzel(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(ordnerSchreibbar(arbeit.wurzel()));
#endif
}

// The player's configuration folder is made at the first write, for this user alone.
TEST(Programmorte, EinstellungenLegenIhrenOrdnerAn) {
    TempOrdner heim;
    const fs::path ordner = heim.wurzel() / ".config" / "quorvelrtcw";
    ASSERT_FALSE(Einstellungenschreiben(ordner, "/spiel/main/", "0", "Deutsch.txt"));
    EXPECT_EQ(lies(ordner / "quorvel_rtcw.cfg"), "/spiel/main/\r\n0\r\nDeutsch.txt\r\n");
#ifndef _WIN32
    EXPECT_EQ(fs::status(ordner).permissions() & fs::perms::all, fs::perms::owner_all);
#endif
    Programmzustand zustand;
    EXPECT_TRUE(Einstellungenlesen(ordner, zustand));

    // Something else in the folder's place is named in the failure.
    heim.datei("hindernis", "x");
    const auto fehler = Einstellungenschreiben(heim.wurzel() / "hindernis" / "quorvelrtcw", "/x/", "0", "Deutsch.txt");
    ASSERT_TRUE(fehler);
    EXPECT_NE(fehler->pfad.find("hindernis"), std::string::npos) << fehler->pfad;
}

// Root with the player's home folder (after su, or sudo -E) makes the
// configuration folders the player's, as it makes the settings file: the
// player's own next start can still read and write them.
TEST(Programmorte, RootLegtOrdnerFuerDenBesitzerAn) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows folders take their parent's security settings; there are no POSIX owners";
#else
    if (::geteuid() != 0) GTEST_SKIP() << "only root makes folders for another user";
    TempOrdner heim;
    ASSERT_EQ(::chown(heim.wurzel().c_str(), 65534, 65534), 0);
    const fs::path ordner = heim.wurzel() / ".config" / "quorvelrtcw";
    ASSERT_FALSE(Einstellungenschreiben(ordner, "/spiel/main/", "0", "Deutsch.txt"));
    for (const fs::path& pfad : {heim.wurzel() / ".config", ordner, ordner / "quorvel_rtcw.cfg"}) {
        struct stat angaben {};
        ASSERT_EQ(::stat(pfad.c_str(), &angaben), 0) << pfad;
        EXPECT_EQ(angaben.st_uid, 65534u) << pfad;
        EXPECT_EQ(angaben.st_gid, 65534u) << pfad;
    }
    EXPECT_EQ(fs::status(ordner).permissions() & fs::perms::all, fs::perms::owner_all);
#endif
}

}  // namespace
