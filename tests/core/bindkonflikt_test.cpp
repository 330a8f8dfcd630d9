// The check of a captured key against the binds in wolfconfig_mp.cfg.
#include <gtest/gtest.h>

#include <filesystem>

#include "capture/bindkonflikt.h"
#include "scripthilfe.h"

namespace {

const std::string kFixturen = std::string(QUORVEL_FIXTURES) + kTrenner + "capture" + kTrenner;

Meldung frage(const std::string& zeile) { return {"L60: " + zeile, std::nullopt, Symbol::Keins, Knoepfe::JaNein}; }

struct Konflikt : ::testing::Test {
    Scriptordner ordner;
    Programmzustand& zustand = ordner.zustand;

    // The check for the key, with the answers given to its question.
    std::vector<Meldung> pruefe(const std::string& taste, std::initializer_list<int> antworten = {}) {
        Scriptmelder melder(antworten);
        zustand.Taste = taste;
        Bindkonflikt(zustand, melder);
        return melder.meldungen;
    }
};

TEST_F(Konflikt, JaBehaeltDieTaste) {
    zustand.Spielpfad = kFixturen;
    EXPECT_EQ(pruefe("a", {IDYES}), std::vector<Meldung>{frage("bind a \"+moveleft\"")});
    EXPECT_EQ(zustand.Taste, "a");
}

TEST_F(Konflikt, NeinVerwirftSie) {
    zustand.Spielpfad = kFixturen;
    EXPECT_EQ(pruefe("MOUSE2", {IDNO}), std::vector<Meldung>{frage("bind MOUSE2 \"weapalt\"")});
    EXPECT_EQ(zustand.Taste, "nichts");
}

TEST_F(Konflikt, ZeilenOhneZeilenvorschubZeigenNurDieFrage) {
    zustand.Spielpfad = kFixturen;
    EXPECT_EQ(pruefe("k", {IDYES}), std::vector<Meldung>{frage("")});
    zustand.Spielpfad = kFixturen + "angehaengt" + kTrenner;
    EXPECT_EQ(pruefe("F5", {IDYES}), std::vector<Meldung>{frage("")});
    EXPECT_EQ(zustand.Taste, "F5");
}

TEST_F(Konflikt, OhneBindzeileKeineFrage) {
    zustand.Spielpfad = kFixturen;
    for (const char* taste : {"F3", "f1", "nichts", ","}) {
        EXPECT_TRUE(pruefe(taste).empty()) << taste;
        EXPECT_EQ(zustand.Taste, taste);
    }
}

TEST_F(Konflikt, NurEineFrageFuerMehrereBindzeilen) {
    ordner.ordner.datei("wolfconfig_mp.cfg", "bind F1 \"a\"\nbind F1 \"b\"\r\nbind \"F1\" \"c\"\r\n");
    EXPECT_EQ(pruefe("F1", {IDNO}), std::vector<Meldung>{frage("bind F1 \"a\"")});
}

TEST_F(Konflikt, NichtsWirdWieJedeTasteGesucht) {
    ordner.ordner.datei("wolfconfig_mp.cfg", "bind nichts \"x\"\n");
    EXPECT_EQ(pruefe("nichts", {IDYES}), std::vector<Meldung>{frage("bind nichts \"x\"")});
    EXPECT_EQ(zustand.Taste, "nichts");
}

TEST_F(Konflikt, FehlendeOderUnlesbareDateiZaehltAlsOhneBindzeile) {
    EXPECT_TRUE(pruefe("a").empty());  // no wolfconfig_mp.cfg yet
    std::filesystem::create_directory(ordner.ordner.pfad("wolfconfig_mp.cfg"));
    EXPECT_TRUE(pruefe("a").empty());
    zustand.Spielpfad = "nichts";
    EXPECT_TRUE(pruefe("a").empty());
    EXPECT_EQ(zustand.Taste, "a");
}

}  // namespace
