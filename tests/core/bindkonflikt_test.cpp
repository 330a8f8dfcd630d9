// The check of a captured key against the binds in wolfconfig_mp.cfg.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "capture/bindkonflikt.h"
#include "scripthilfe.h"

namespace {

const std::string kFixturen = std::string(QUORVEL_FIXTURES) + kTrenner + "capture" + kTrenner;

Meldung frage(const std::string& zeile) { return {"L60: " + zeile, std::nullopt, Symbol::Keins, Knoepfe::JaNein}; }

struct Konflikt : ::testing::Test {
    Scriptordner ordner;
    Programmzustand& zustand = ordner.zustand;
    bool behalten = false;  // the last check kept its key

    // The check for the key, with the answers given to its question.
    std::vector<Meldung> pruefe(const std::string& taste, std::initializer_list<int> antworten = {}) {
        Scriptmelder melder(antworten);
        behalten = Bindkonflikt(zustand, taste, melder).has_value();
        return melder.meldungen;
    }
};

TEST_F(Konflikt, JaBehaeltDieTaste) {
    zustand.Spielpfad = kFixturen;
    EXPECT_EQ(pruefe("a", {IDYES}), std::vector<Meldung>{frage("bind a \"+moveleft\"")});
    EXPECT_TRUE(behalten);
}

TEST_F(Konflikt, NeinVerwirftSie) {
    zustand.Spielpfad = kFixturen;
    EXPECT_EQ(pruefe("MOUSE2", {IDNO}), std::vector<Meldung>{frage("bind MOUSE2 \"weapalt\"")});
    EXPECT_FALSE(behalten);
}

TEST_F(Konflikt, ZeigtDieGanzeZeileAuchMitKommaUndCrLf) {
    zustand.Spielpfad = kFixturen;
    EXPECT_EQ(pruefe("k", {IDYES}), std::vector<Meldung>{frage("bind k \"say_team Medic, hier!\"")});
    zustand.Spielpfad = kFixturen + "angehaengt" + kTrenner;
    EXPECT_EQ(pruefe("F5", {IDYES}), std::vector<Meldung>{frage("bind \"F5\" \"vstr primaertogk\"")});
    EXPECT_TRUE(behalten);
}

// The game writes its config with LF line ends and binds the comma key early;
// every key after it is found, in any case of its name, and F1 is not F10.
TEST_F(Konflikt, FindetJedeTasteDieDasSpielBeimStartBelegtHat) {
    ordner.ordner.datei("wolfconfig_mp.cfg",
                        "unbindall\nbind , \"itemprev\"\nbind F10 \"screenshot\"\nunbind F2\nbind f3 \"vote no\"\n"
                        "bind x \"weapalt\" // old; bind y \"weapprev\"\n");
    struct Fall {
        const char* taste;
        std::optional<std::string> zeile;
    } const faelle[] = {
        {",", "bind , \"itemprev\""}, {"F3", "bind f3 \"vote no\""}, {"x", "bind x \"weapalt\" // old; bind y \"weapprev\""},
        {"F1", std::nullopt},          {"F2", std::nullopt},          {"y", std::nullopt},
        {"nichts", std::nullopt},
    };
    for (const Fall& fall : faelle) {
        const auto meldungen = pruefe(fall.taste, {IDYES});
        EXPECT_EQ(meldungen, fall.zeile ? std::vector<Meldung>{frage(*fall.zeile)} : std::vector<Meldung>{})
            << fall.taste;
    }
}

TEST_F(Konflikt, CrLfZeilenZeigenIhreZeile) {
    ordner.ordner.datei("wolfconfig_mp.cfg", "bind a \"x\"\r\nbind F1 \"vote yes\"\r\n");
    EXPECT_EQ(pruefe("F1", {IDNO}), std::vector<Meldung>{frage("bind F1 \"vote yes\"")});
    EXPECT_FALSE(behalten);
}

TEST_F(Konflikt, NurEineFrageUndDieLetzteBelegungGilt) {
    ordner.ordner.datei("wolfconfig_mp.cfg", "bind F1 \"a\"\nbind F1 \"b\"\r\nbind \"F1\" \"c\"\r\n");
    EXPECT_EQ(pruefe("F1", {IDNO}), std::vector<Meldung>{frage("bind \"F1\" \"c\"")});
}

// autoexec.cfg runs after wolfconfig_mp.cfg: its bind wins over any line
// appended to wolfconfig_mp.cfg, and the question says so.
TEST_F(Konflikt, BelegungAusAutoexecNenntIhreDateiUndDassSieGewinnt) {
    ordner.ordner.datei("wolfconfig_mp.cfg", "bind a \"+moveleft\"\n");
    ordner.ordner.datei("autoexec.cfg", "exec bindalias_rtcw.cfg\nexec meine\n");
    ordner.ordner.datei("meine.cfg", "set s \"bind a weapnext\"\nvstr s\n");
    zustand.Catalogdatei = "Englisch.txt";
    const auto meldungen = pruefe("a", {IDYES});
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text,
              "L60: meine.cfg: bind a weapnext\r\n\r\nThis bind is in meine.cfg. The game runs that file after "
              "wolfconfig_mp.cfg, so it wins over anything appended to wolfconfig_mp.cfg.");
}

TEST_F(Konflikt, FehlendeOderUnlesbareDateiZaehltAlsOhneBindzeile) {
    EXPECT_TRUE(pruefe("a").empty());  // no wolfconfig_mp.cfg yet
    std::filesystem::create_directory(ordner.ordner.pfad("wolfconfig_mp.cfg"));
    EXPECT_TRUE(pruefe("a").empty());
    zustand.Spielpfad = "nichts";
    EXPECT_TRUE(pruefe("a").empty());
    EXPECT_TRUE(behalten);
}

}  // namespace
