// Loading a catalog: line n is text n; fewer or more than 91 lines are an error.
#include <gtest/gtest.h>

#include "programm/catalog.h"
#include "programm/zusatztexte.h"
#include "core/testdateien.h"

namespace {

std::string zeilen(int anzahl, const std::string& vorsilbe) {
    std::string text;
    for (int i = 0; i < anzahl; ++i) text += vorsilbe + std::to_string(i) + "\r\n";
    return text;
}

TEST(Catalog, EinundneunzigZeilenLadenEineMehrNicht) {
    TempOrdner ordner;
    std::array<std::string, kCatalogZeilen> catalog;
    EXPECT_TRUE(catalogLesen(ordner.datei("voll.txt", zeilen(91, "A")), catalog));
    EXPECT_EQ(catalog[0], "A0");
    EXPECT_EQ(catalog[90], "A90");
    EXPECT_FALSE(catalogLesen(ordner.datei("zuviel.txt", zeilen(91, "A") + "\r\n"), catalog));
}

// A catalog without its 91 lines (empty, cut off) is no catalog: it is
// refused as a missing one is, and the texts stay as they were.
TEST(Catalog, KuerzererCatalogWirdAbgewiesen) {
    TempOrdner ordner;
    std::array<std::string, kCatalogZeilen> catalog;
    ASSERT_TRUE(catalogLesen(ordner.datei("a.txt", zeilen(91, "A")), catalog));
    for (const int anzahl : {0, 1, 60, 90}) {
        EXPECT_FALSE(catalogLesen(ordner.datei("b.txt", zeilen(anzahl, "B")), catalog)) << anzahl;
        EXPECT_EQ(catalog[0], "A0") << anzahl;
        EXPECT_EQ(catalog[90], "A90") << anzahl;
    }
}

TEST(Catalog, FehlendeDateiScheitert) {
    TempOrdner ordner;
    std::array<std::string, kCatalogZeilen> catalog;
    EXPECT_FALSE(catalogLesen(ordner.pfad("gibtsnicht.txt"), catalog));
    EXPECT_EQ(catalogpfad("/prog", "Deutsch.txt"), std::string("/prog") + kTrenner + "catalogs" + kTrenner + "Deutsch.txt");
}

// One rule for the desktop's texts and the extra texts: a settings file naming
// "englisch.txt" (which Windows finds as Englisch.txt) is English throughout.
TEST(Catalog, SpracheDerCatalogdatei) {
    const std::pair<std::string_view, std::string_view> faelle[] = {
        {"Deutsch.txt", "de"}, {"deutsch.TXT", "de"}, {"Englisch.txt", "en"}, {"englisch.txt", "en"},
        {"Deutsch.txt.bak", "en"}, {"Deutsch", "en"}, {"", "en"},
    };
    for (const auto& [datei, sprache] : faelle) {
        EXPECT_EQ(catalogsprache(datei), sprache) << datei;
        EXPECT_EQ(zusatztext(Zusatztext::SchreibfehlerTitel, datei), sprache == "de" ? "Dateifehler" : "File error")
            << datei;
    }
}

}  // namespace
