// The settings file: what reads back, what forces a first run, and what the two writers write.
#include <gtest/gtest.h>

#include "app/einstellungen.h"
#include "core/testdateien.h"

namespace {

struct Gelesen {
    bool ok;
    Programmzustand zustand;
};

Gelesen lese(const std::string& inhalt) {
    TempOrdner programm;
    programm.datei("quorvel_rtcw.cfg", inhalt);
    Gelesen g{false, {}};
    g.ok = static_cast<bool>(Einstellungenlesen(programm.wurzel().string(), g.zustand));
    return g;
}

TEST(Einstellungenlesen, GueltigeDateien) {
    struct Fall {
        std::string inhalt;
        std::string spielpfad;
        int tastatur;
        std::string catalog;
    };
    const Fall faelle[] = {
        {"C:\\Spiele\\RTCW\\Main\\\r\n0\r\nDeutsch.txt\r\n", "C:\\Spiele\\RTCW\\Main\\", 0, "Deutsch.txt"},
        // the settings window's numeric print form
        {"/spiele/rtcw/main/\r\n 1 \r\nEnglisch.txt\r\n", "/spiele/rtcw/main/", 1, "Englisch.txt"},
        // a comma in the path no longer splits line 1
        {"C:\\Spiele\\Wolf,RTCW\\Main\\\r\n0\r\nDeutsch.txt\r\n", "C:\\Spiele\\Wolf,RTCW\\Main\\", 0, "Deutsch.txt"},
        {"/mit blanks/im pfad/\r\n0\r\nDeutsch.txt\r\n", "/mit blanks/im pfad/", 0, "Deutsch.txt"},
        {"   /vorne/\r\n0\r\nDeutsch.txt\r\n", "/vorne/", 0, "Deutsch.txt"},
        {"nichts\r\n-5\r\nDeutsch.txt\r\nvierte Zeile\r\nmehr", "nichts", -5, "Deutsch.txt"},
        {"/x/\r\n32767\r\nFehlt.txt", "/x/", 32767, "Fehlt.txt"},
    };
    for (const auto& fall : faelle) {
        const auto g = lese(fall.inhalt);
        ASSERT_TRUE(g.ok) << fall.inhalt;
        EXPECT_EQ(g.zustand.Spielpfad, fall.spielpfad);
        EXPECT_EQ(g.zustand.Tastatur, fall.tastatur);
        EXPECT_EQ(g.zustand.Catalogdatei, fall.catalog);
    }
}

TEST(Einstellungenlesen, UnbrauchbareDateienFuehrenZurErsteinrichtung) {
    for (const std::string inhalt : {
             "/x/\r\nabc\r\nDeutsch.txt\r\n",
             "/x/\r\n70000\r\nDeutsch.txt\r\n",
             "/x/\r\n+1\r\nDeutsch.txt\r\n",
             "/x/\r\n\r\nDeutsch.txt\r\n",
             "/x/\r\n0\r\n",
             "/x/\n0\nDeutsch.txt\n",
             "",
         })
        EXPECT_FALSE(lese(inhalt).ok) << inhalt;

    Programmzustand zustand;
    TempOrdner leer;
    EXPECT_FALSE(Einstellungenlesen(leer.wurzel().string(), zustand));
}

TEST(Einstellungenschreiben, SchreibtDreiZeilenMitCrLf) {
    TempOrdner programm;
    ASSERT_FALSE(Einstellungenschreiben(programm.wurzel().string(), "/spiel/main/", zahlDruckform(1), "Englisch.txt"));
    EXPECT_EQ(lies(programm.pfad("quorvel_rtcw.cfg")), "/spiel/main/\r\n 1 \r\nEnglisch.txt\r\n");

    Programmzustand zustand;
    ASSERT_TRUE(Einstellungenlesen(programm.wurzel().string(), zustand));
    EXPECT_EQ(zustand.Tastatur, 1);
}

TEST(Einstellungenschreiben, NichtSchreibbarNenntDatei) {
    TempOrdner programm;
    std::filesystem::create_directory(programm.pfad("quorvel_rtcw.cfg"));
    const auto fehler = Einstellungenschreiben(programm.wurzel().string(), "/x/", "0", "Deutsch.txt");
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->pfad, programm.pfad("quorvel_rtcw.cfg"));
}

TEST(Zahldruckform, BlankStattVorzeichen) {
    EXPECT_EQ(zahlDruckform(0), " 0 ");
    EXPECT_EQ(zahlDruckform(1), " 1 ");
    EXPECT_EQ(zahlDruckform(-3), "-3 ");
}

}  // namespace
