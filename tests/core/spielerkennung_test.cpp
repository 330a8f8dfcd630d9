// Which game a chosen game folder belongs to: the port by its folders and
// programs, the original game's table by its language setting, and the
// desktop's layout only where neither tells.
#include <gtest/gtest.h>

#include "spiel/spielerkennung.h"
#include "testdateien.h"

namespace {

namespace fs = std::filesystem;

// A machine: a home folder and a game installation, each in a folder of the test's.
struct Rechner {
    TempOrdner wurzel;
    Suchorte orte;

    Rechner() {
        orte.heim = wurzel.wurzel() / "heim";
        fs::create_directories(orte.heim);
    }

    // A folder below the test's root, made; as the program names a game folder.
    std::string ordner(const fs::path& unter) const {
        fs::create_directories(wurzel.wurzel() / unter);
        return Dateipfad(wurzel.wurzel() / unter).name() + kTrenner;
    }
    static void datei(const std::string& spielpfad, const std::string& name, const std::string& inhalt) {
        std::ofstream(nativerPfad(spielpfad + name), std::ios::binary) << inhalt;
    }
};

TEST(Spielartermitteln, PortAnSeinenOrdnern) {
    Rechner r;
    EXPECT_EQ(Spielartermitteln(r.ordner("heim/.wolf/main"), r.orte, "de"), Spielart::Port);
    EXPECT_EQ(Spielartermitteln(r.ordner("heim/.local/share/iortcw/main"), r.orte, "de"), Spielart::Port);
    r.orte.xdgDaten = r.wurzel.wurzel() / "daten";
    EXPECT_EQ(Spielartermitteln(r.ordner("daten/iortcw/main"), r.orte, "us"), Spielart::Port);
    // The same folder by another way of naming it.
    EXPECT_EQ(Spielartermitteln(r.ordner("daten/iortcw/../iortcw/main"), r.orte, "us"), Spielart::Port);
    // Once XDG_DATA_HOME names another folder, the default one is no longer the port's.
    EXPECT_EQ(Spielartermitteln(r.ordner("heim/.local/share/iortcw/main"), r.orte, "de"), Spielart::OriginalDeutsch);
    // The port's folder layout elsewhere is just a folder.
    EXPECT_EQ(Spielartermitteln(r.ordner("anderswo/.wolf/main"), r.orte, "us"), Spielart::OriginalEnglisch);
}

TEST(Spielartermitteln, PortAnSeinemProgrammNebenDemSpielordner) {
    for (const char* programm : {"iowolfmp.x86_64", "iowolfmp.exe", "IOWolfMP.x86", "ioWolfMP.arm64"}) {
        Rechner r;
        const std::string spiel = r.ordner("spiele/iortcw/main");
        Rechner::datei(r.ordner("spiele/iortcw"), programm, "");
        // The port writes cl_language too; there it chooses only the menu language.
        Rechner::datei(spiel, "wolfconfig_mp.cfg", "seta cl_language \"0\"\n");
        EXPECT_EQ(Spielartermitteln(spiel, r.orte, "de"), Spielart::Port) << programm;
    }
    Rechner r;
    const std::string spiel = r.ordner("spiele/rtcw/Main");
    for (const char* anderes : {"WolfMP.exe", "iowolfsp.x86_64", "iowolfmp", "wolfmp.x86"})
        Rechner::datei(r.ordner("spiele/rtcw"), anderes, "");
    Rechner::datei(spiel, "iowolfmp.x86_64", "");  // in the game folder itself, not beside it
    EXPECT_EQ(Spielartermitteln(spiel, r.orte, "de"), Spielart::OriginalDeutsch);
}

TEST(Spielartermitteln, OriginalNachSeinerSprache) {
    const struct {
        std::string config;
        const char* desktop;
        Spielart art;
    } faelle[] = {
        {"seta cl_language \"0\"\n", "de", Spielart::OriginalEnglisch},
        {"seta cl_language \"1\"\n", "de", Spielart::OriginalFranzoesisch},
        {"seta cl_language \"2\"\n", "us", Spielart::OriginalDeutsch},
        {"seta cl_language \"3\"\n", "de", Spielart::OriginalItalienisch},
        {"seta cl_language \"4\"\n", "de", Spielart::OriginalSpanisch},
        {"bind F1 \"vote yes\"\nseta r_gamma \"1.3\"\nseta cl_language \"2\"\nseta name \"x\"\n", "us",
         Spielart::OriginalDeutsch},
        {"seta cl_language \"2\"\r\nSETA CL_LANGUAGE 4\r\n", "us", Spielart::OriginalSpanisch},  // the last one holds
        {"\tseta  cl_language \"1\"  \n", "us", Spielart::OriginalFranzoesisch},
        {"seta cl_language \"2\"\nseta cl_language \"9\"\n", "us", Spielart::OriginalEnglisch},  // 9 names no table
        // No table named: the desktop's layout decides.
        {"seta cl_language \"5\"\n", "de", Spielart::OriginalDeutsch},
        {"seta cl_language \"x\"\n", "us", Spielart::OriginalEnglisch},
        {"seta cl_languages \"1\"\nseta ui_cl_language \"1\"\n// seta cl_language \"1\"\n", "us",
         Spielart::OriginalEnglisch},
        {"seta cl_language \"1\" \"2\"\n", "de", Spielart::OriginalFranzoesisch},
        {std::string(10000, 'x') + " seta cl_language \"1\"\n", "de", Spielart::OriginalDeutsch},
        {"", "fr", Spielart::OriginalEnglisch},
        {"", "de(nodeadkeys)", Spielart::OriginalDeutsch},
        // As the game runs its files: a comment, and autoexec.cfg after wolfconfig_mp.cfg.
        {"seta cl_language \"1\" // seta cl_language \"2\"\n/* seta cl_language \"4\" */\n", "de",
         Spielart::OriginalFranzoesisch},
    };
    for (const auto& fall : faelle) {
        Rechner r;
        const std::string spiel = r.ordner("RTCW/Main");
        Rechner::datei(spiel, "wolfconfig_mp.cfg", fall.config);
        EXPECT_EQ(Spielartermitteln(spiel, r.orte, fall.desktop), fall.art) << fall.config.substr(0, 80);
    }
}

TEST(Spielartermitteln, AutoexecSetztDieSpracheZuletzt) {
    Rechner r;
    const std::string spiel = r.ordner("RTCW/Main");
    Rechner::datei(spiel, "wolfconfig_mp.cfg", "seta cl_language \"2\"\n");
    Rechner::datei(spiel, "autoexec.cfg", "exec sprache\n");
    Rechner::datei(spiel, "sprache.cfg", "seta cl_language \"0\"\n");
    EXPECT_EQ(Spielartermitteln(spiel, r.orte, "de"), Spielart::OriginalEnglisch);
}

TEST(Spielartermitteln, OhneKonfigurationEntscheidetDerDesktop) {
    Rechner r;
    const std::string spiel = r.ordner("RTCW/Main");
    EXPECT_EQ(Spielartermitteln(spiel, r.orte, "de"), Spielart::OriginalDeutsch);
    EXPECT_EQ(Spielartermitteln(spiel, r.orte, "00000409"), Spielart::OriginalEnglisch);
    fs::create_directory(nativerPfad(spiel + "wolfconfig_mp.cfg"));  // no file to read
    EXPECT_EQ(Spielartermitteln(spiel, r.orte, "at"), Spielart::OriginalDeutsch);
    EXPECT_EQ(Spielartermitteln("/gibt/es/nicht/", Suchorte{}, "us"), Spielart::OriginalEnglisch);
}

}  // namespace
