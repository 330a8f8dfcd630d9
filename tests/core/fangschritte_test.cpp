// The steps of the capture window over plain event data, and the capture loop.
#include <gtest/gtest.h>

#include "capture/fangschleife.h"
#include "capture/fangschritte.h"
#include "scripthilfe.h"

namespace {

using Name = std::optional<std::string_view>;

TEST(Entername, NachTasteUndZeichen) {
    const struct {
        Entertaste taste;
        bool zeichen13;
        Name name;
    } faelle[] = {
        {Entertaste::Ziffernblock, true, "KP_ENTER"}, {Entertaste::Ziffernblock, false, "KP_ENTER"},
        {Entertaste::Haupt, true, "ENTER"},           {Entertaste::Haupt, false, "ENTER"},
        {Entertaste::Keine, true, "ENTER"},           {Entertaste::Keine, false, std::nullopt},
    };
    for (const auto& f : faelle) EXPECT_EQ(Entername(f.taste, f.zeichen13), f.name);
}

TEST(Mausname, NurKnopfEinsUndZwei) {
    EXPECT_EQ(Mausname(kKnopfLinks), Name("MOUSE1"));
    EXPECT_EQ(Mausname(kKnopfRechts), Name("MOUSE2"));
    for (int knopf : {0, kKnopfMitte, 8, 16}) EXPECT_EQ(Mausname(knopf), std::nullopt) << knopf;
}

TEST(Loslassmaske, OhneDieLosgelasseneTaste) {
    const int alle = kMaskeUmschalt | kMaskeStrg | kMaskeAlt;
    EXPECT_EQ(loslassmaske(16, kMaskeUmschalt), 0);
    EXPECT_EQ(loslassmaske(17, alle), kMaskeUmschalt | kMaskeAlt);
    EXPECT_EQ(loslassmaske(18, kMaskeAlt), 0);
    EXPECT_EQ(loslassmaske(65, kMaskeUmschalt), kMaskeUmschalt);
    EXPECT_EQ(loslassmaske(16, kMaskeStrg), kMaskeStrg);
}

struct Schritte : ::testing::Test {
    Scriptordner ordner;
    Scriptmelder melder;
    Fangschritte deutsch{ordner.zustand, melder, 0};
    Fangschritte englisch{ordner.zustand, melder, 1};
    std::string& taste = ordner.zustand.Taste;

    void SetUp() override { deutsch.laden(); }
};

TEST_F(Schritte, LadenSetztNichts) {
    taste = "a";
    englisch.laden();
    EXPECT_EQ(taste, "nichts");
}

TEST_F(Schritte, TasteHochMitModifikatorWartet) {
    EXPECT_FALSE(deutsch.tasteHoch(65, kMaskeUmschalt));
    EXPECT_FALSE(deutsch.tasteHoch(16, kMaskeStrg));
    EXPECT_EQ(taste, "nichts");
    EXPECT_TRUE(melder.meldungen.empty());
}

TEST_F(Schritte, TasteHochNachLayout) {
    EXPECT_TRUE(deutsch.tasteHoch(89, 0));
    EXPECT_EQ(taste, "y");
    EXPECT_TRUE(englisch.tasteHoch(89, 0));
    EXPECT_EQ(taste, "z");
    EXPECT_TRUE(deutsch.tasteHoch(226, 0));
    EXPECT_EQ(taste, "<");
    EXPECT_TRUE(melder.meldungen.empty());
}

TEST_F(Schritte, TasteOhneNamenWarnt) {
    EXPECT_EQ(Unbekannttext(ordner.zustand, 144), "L58 144 L59");
    EXPECT_TRUE(deutsch.tasteHoch(144, 0));
    englisch.laden();
    EXPECT_TRUE(englisch.tasteHoch(226, 0));
    EXPECT_EQ(taste, "nichts");
    const std::vector<Meldung> erwartet = {{"L58 144 L59", "Unknown key", Symbol::Warnung, Knoepfe::OK},
                                           {"L58 226 L59", "Unknown Key", Symbol::Warnung, Knoepfe::OK}};
    EXPECT_EQ(melder.meldungen, erwartet);
}

TEST_F(Schritte, TabMitZweiMeldungen) {
    EXPECT_FALSE(deutsch.zeichen('a'));
    EXPECT_FALSE(deutsch.zeichen(13));
    EXPECT_TRUE(melder.meldungen.empty());
    EXPECT_TRUE(deutsch.zeichen(9));
    EXPECT_EQ(taste, "TAB");
    const std::vector<Meldung> erwartet = {{"Taste:9", std::nullopt, Symbol::Keins, Knoepfe::OK},
                                           {"TAB", std::nullopt, Symbol::Keins, Knoepfe::OK}};
    EXPECT_EQ(melder.meldungen, erwartet);
}

TEST_F(Schritte, EnterBeimDruecken) {
    EXPECT_FALSE(deutsch.tasteRunter(Entertaste::Keine, false));
    EXPECT_EQ(taste, "nichts");
    EXPECT_TRUE(deutsch.tasteRunter(Entertaste::Ziffernblock, true));
    EXPECT_EQ(taste, "KP_ENTER");
    EXPECT_TRUE(englisch.tasteRunter(Entertaste::Keine, true));
    EXPECT_EQ(taste, "ENTER");
}

TEST_F(Schritte, Maus) {
    EXPECT_FALSE(deutsch.mausHoch(kKnopfMitte));
    EXPECT_EQ(taste, "nichts");
    EXPECT_TRUE(deutsch.mausHoch(kKnopfRechts));
    EXPECT_EQ(taste, "MOUSE2");
}

TEST(Fanglayout, EnglischNurFuerEins) {
    EXPECT_EQ(Fanglayout(0), 0);
    EXPECT_EQ(Fanglayout(1), 1);
    for (std::int16_t anderes : {2, 5, -1, 32767}) EXPECT_EQ(Fanglayout(anderes), 0) << anderes;
}

TEST(Fangschleife, ZeigtBisEinNameBleibt) {
    Programmzustand zustand;
    zustand.Tastatur = 1;
    zustand.Taste = "alt";
    std::vector<std::int16_t> gezeigt;
    const std::string namen[] = {"nichts", "nichts", "F1"};
    const std::string taste = Fangschleife(zustand, [&](std::int16_t layout) {
        gezeigt.push_back(layout);
        zustand.Taste = namen[gezeigt.size() - 1];
    });
    EXPECT_EQ(taste, "F1");
    EXPECT_EQ(gezeigt, (std::vector<std::int16_t>{1, 1, 1}));
}

TEST(Fangschleife, ZeigtImmerMindestensEinFenster) {
    Programmzustand zustand;
    zustand.Tastatur = 7;
    zustand.Taste = "a";
    int gezeigt = 0;
    EXPECT_EQ(Fangschleife(zustand,
                           [&](std::int16_t layout) {
                               EXPECT_EQ(layout, 0);
                               ++gezeigt;
                               zustand.Taste = "b";
                           }),
              "b");
    EXPECT_EQ(gezeigt, 1);
}

}  // namespace
