// The settings file: what reads back, what forces a first run, and what the two writers write.
#include <gtest/gtest.h>

#include "programm/einstellungen.h"
#include "programm/zusatztexte.h"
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

// A NUL or another control character in the game folder or the catalog name
// damages the file: the line is named, its value is never taken (a path cut
// at the NUL would be another file), and the first run follows. Line 2 is no
// number then, which is unusable as before.
TEST(Einstellungenlesen, SteuerzeichenBeschaedigenDieZeile) {
    const std::string nul(1, '\0');
    struct Fall {
        std::string inhalt;
        std::optional<int> zeile;
        std::string catalog;  // what the state holds afterwards
    };
    const Fall faelle[] = {
        {"/opfer/notes.txt" + nul + "/spiel/main/\r\n0\r\nDeutsch.txt\r\n", 1, "Deutsch.txt"},
        {"/spiel/main/\r\n0" + nul + "\r\nDeutsch.txt\r\n", std::nullopt, "vorher"},
        {"/spiel/main/\r\n0\r\nDeutsch.txt" + nul + "/x\r\n", 3, "vorher"},
        {nul + "\r\n0\r\n" + nul + "\r\n", 1, "vorher"},  // both: the first is named
        {"/spiel/\tmain/\r\n0\r\nDeutsch.txt\r\n", 1, "Deutsch.txt"},
        {"/spiel/main\n/x/\r\n0\r\nDeutsch.txt\r\n", 1, "Deutsch.txt"},
        {"/spiel/main/\x7F\r\n0\r\nDeutsch.txt\r\n", 1, "Deutsch.txt"},
        {"/spiel/main/\r\n0\r\nDeutsch.txt\x1B\r\n", 3, "vorher"},
        {"/spiel/main/\r\n0\r\n\x01\r\n", 3, "vorher"},
    };
    for (const Fall& fall : faelle) {
        TempOrdner programm;
        programm.datei("quorvel_rtcw.cfg", fall.inhalt);
        Programmzustand zustand;
        zustand.Spielpfad = "vorher";
        zustand.Catalogdatei = "vorher";
        const Einstellungslesung gelesen = Einstellungenlesen(programm.wurzel(), zustand);
        EXPECT_FALSE(gelesen) << fall.inhalt;
        EXPECT_EQ(gelesen.beschaedigt, fall.zeile) << fall.inhalt;
        EXPECT_EQ(zustand.Spielpfad, fall.zeile == 1 ? "vorher" : "/spiel/main/") << fall.inhalt;
        EXPECT_EQ(zustand.Catalogdatei, fall.catalog) << fall.inhalt;
    }
    const Meldung box = beschaedigtMeldung("/home/spieler/.config/quorvelrtcw/quorvel_rtcw.cfg", 1, "Englisch.txt");
    EXPECT_EQ(box.text, "Line 1 of the settings file /home/spieler/.config/quorvelrtcw/quorvel_rtcw.cfg is damaged: it "
                        "holds a control character. The settings are now made anew.");
}

// A path that holds a NUL is never opened, cut at the NUL, by any reader or writer.
TEST(Einstellungenlesen, PfadMitNulWirdNieGeoeffnet) {
    TempOrdner ordner;
    const std::string notizen = ordner.datei("notes.txt", "meins\r\n");
    const std::string pfad = notizen + std::string(1, '\0') + "/spiel/main/wolfconfig_mp.cfg";
    EXPECT_FALSE(Lesedatei(pfad).offen());
    for (const auto& fehler : {anhaengen(pfad, "bind k x\r\n"), ersetzen(pfad, "bind k x\r\n")}) {
        ASSERT_TRUE(fehler);
        EXPECT_EQ(fehler->grund, std::generic_category().message(EINVAL));
    }
    EXPECT_EQ(lies(notizen), "meins\r\n");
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
