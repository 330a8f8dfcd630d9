// Two instances of the program writing one game file: a second process (the
// helper schreibhelfer) holds the file's lock or appends to it, and every
// write of this one waits for it, or is refused with a message and changes
// nothing; racing a save against appends loses no line of either.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "programm/zusatztexte.h"
#include "belegung/bindentfernen.h"
#include "editor/editordateien.h"
#include "grund/ersetzung.h"
#include "scripthilfe.h"
#include "sofortentfernen.h"
#include "zweitprozess.h"

namespace {

namespace fs = std::filesystem;

// While the helper holds the lock of wolfconfig_mp.cfg, each way of writing
// it waits and then reports, in the catalog's language, that another instance
// is writing; the file stays as it was. Once it lets go, writing works again
// and no lock file is left.
TEST(ZweiSchreiber, WaehrendEinAndererSchreibtAendertSichNichts) {
    Scriptordner s;
    const std::string alt = "bind k \"vstr gren\"\r\n";
    const std::string pfad = s.ordner.datei("wolfconfig_mp.cfg", alt);
    TempOrdner zeichen;
    Zweitprozess halter({"sperren", Dateipfad(pfad).nativ(), zeichen.wurzel() / "bereit", zeichen.wurzel() / "frei"});
    ASSERT_TRUE(erscheint(zeichen.wurzel() / "bereit")) << "the helper did not take the lock";

    const Meldung gesperrt = schreibfehlerMeldung({pfad, {}, {}, Dateifehler::Art::Gesperrt}, "Deutsch.txt");
    EXPECT_NE(gesperrt.text.find("Eine andere Instanz von QuorvelRTCW schreibt gerade die Datei " + pfad),
              std::string::npos)
        << gesperrt.text;
    struct Weg {
        const char* name;
        std::function<void(Scriptmelder&)> schreibe;
        std::vector<int> antworten;
    };
    const Weg wege[] = {
        {"append", [&](Scriptmelder& melder) {
             const auto fehler = anhaengen(pfad, "bind x y\r\n");
             if (fehler) melder.melde(schreibfehlerMeldung(*fehler, s.zustand.Catalogdatei));
         }, {}},
        {"editor", [&](Scriptmelder& melder) {
             Dateistand geladen = Editortextlesen(pfad).stand;
             EXPECT_EQ(Editorspeichern(melder, kKeinSpiel, s.zustand, kConfigTitel, {"bind y z", std::nullopt}, geladen),
                       Speicherergebnis::NichtGespeichert);
         }, {IDYES}},
        {"removal", [&](Scriptmelder& melder) { EXPECT_FALSE(sofortEntfernen(melder, kKeinSpiel, s.zustand, "k")); },
         {IDYES}},
    };
    for (const Weg& weg : wege) {
        SCOPED_TRACE(weg.name);
        Scriptmelder melder(weg.antworten);
        weg.schreibe(melder);
        ASSERT_FALSE(melder.meldungen.empty());
        EXPECT_EQ(melder.meldungen.back(), gesperrt);
        EXPECT_EQ(lies(pfad), alt);
    }

    std::ofstream(zeichen.wurzel() / "frei") << "frei";
    EXPECT_EQ(halter.warten(), 0);
    EXPECT_FALSE(anhaengen(pfad, "bind x y\r\n"));
    EXPECT_EQ(lies(pfad), alt + "bind x y\r\n");
    EXPECT_EQ(namenIn(s.ordner.wurzel()), std::set<std::string>{"wolfconfig_mp.cfg"});
}

// The editor saves wolfconfig_mp.cfg over and over while the helper appends
// a script's lines to it one by one. Each save either sees the appended lines
// (and keeps them, or asks and loads the file anew) or comes before them:
// in the end the file holds every line that either side was told it wrote.
TEST(ZweiSchreiber, SpeichernNebenAnhaengenVerliertNichts) {
    Scriptordner s;
    const std::string pfad = s.ordner.datei("wolfconfig_mp.cfg", "seta name \"Spieler\"\r\n");
    TempOrdner protokoll;
    const fs::path liste = protokoll.wurzel() / "angehaengt";
    Zweitprozess anhaenger({"anhaengen", Dateipfad(pfad).nativ(), "200", liste});
    ASSERT_TRUE(anhaenger.gestartet());

    std::vector<std::string> gespeichert;
    for (int runde = 0; runde < 30 || anhaenger.laeuft(); ++runde) {
        const Editorinhalt inhalt = Editortextlesen(pfad);
        ASSERT_FALSE(inhalt.fehler);
        const std::string zeile = "bind e" + std::to_string(runde) + " \"say Editor\"";
        Dateistand geladen = inhalt.stand;
        Scriptmelder melder{IDYES, IDYES};  // save; and when the file changed meanwhile: load it anew
        if (Editorspeichern(melder, kKeinSpiel, s.zustand, kConfigTitel, {inhalt.text + "\r\n" + zeile, std::nullopt},
                            geladen) == Speicherergebnis::Gespeichert)
            gespeichert.push_back(zeile);
    }
    ASSERT_EQ(anhaenger.warten(), 0);

    const std::string ende = lies(pfad);
    std::ifstream angehaengt(liste);
    int zeilen = 0;
    for (std::string nummer; std::getline(angehaengt, nummer); ++zeilen)
        EXPECT_NE(ende.find("bind h" + nummer + " \"say Helfer\"\r\n"), std::string::npos) << "appended line " << nummer;
    for (const std::string& zeile : gespeichert) EXPECT_NE(ende.find(zeile + "\r\n"), std::string::npos) << zeile;
    EXPECT_GT(zeilen, 0);
    EXPECT_FALSE(gespeichert.empty());
    EXPECT_EQ(namenIn(s.ordner.wurzel()), std::set<std::string>{"wolfconfig_mp.cfg"});
}

}  // namespace
