// The settings window's two mappings: state to options, options to state.
#include <gtest/gtest.h>

#include "app/einstellungswahl.h"

namespace {

TEST(Einstellungswahl, OptionenAusDemZustand) {
    struct Fall {
        std::int16_t tastatur;
        std::string catalogdatei;
        Wahl tastaturwahl;
        Wahl sprachwahl;
    };
    const Fall faelle[] = {
        {0, "Deutsch.txt", Wahl::Deutsch, Wahl::Deutsch},
        {1, "Englisch.txt", Wahl::Englisch, Wahl::Englisch},
        {1, "Deutsch.txt", Wahl::Englisch, Wahl::Deutsch},
        {2, "englisch.txt", Wahl::Deutsch, Wahl::Deutsch},  // unknown values: the German options
        {-1, "", Wahl::Deutsch, Wahl::Deutsch},
        {0, "Englisch.txt ", Wahl::Deutsch, Wahl::Deutsch},
    };
    for (const auto& fall : faelle) {
        Programmzustand zustand;
        zustand.Tastatur = fall.tastatur;
        zustand.Catalogdatei = fall.catalogdatei;
        const Einstellungswahl wahl = wahlAusZustand(zustand);
        EXPECT_EQ(wahl.tastatur, fall.tastaturwahl) << fall.tastatur;
        EXPECT_EQ(wahl.sprache, fall.sprachwahl) << fall.catalogdatei;
    }
}

TEST(Einstellungswahl, OkSetztLayoutUndCatalogdatei) {
    Programmzustand zustand;
    zustand.Spielpfad = "/spiel/main/";
    wahlUebernehmen({Wahl::Englisch, Wahl::Englisch}, zustand);
    EXPECT_EQ(zustand.Tastatur, 1);
    EXPECT_EQ(zustand.Catalogdatei, "Englisch.txt");
    wahlUebernehmen({Wahl::Deutsch, Wahl::Deutsch}, zustand);
    EXPECT_EQ(zustand.Tastatur, 0);
    EXPECT_EQ(zustand.Catalogdatei, "Deutsch.txt");
    EXPECT_EQ(zustand.Spielpfad, "/spiel/main/");
}

TEST(Einstellungswahl, UnbekannteWerteWerdenDeutschGespeichert) {
    Programmzustand zustand;
    zustand.Tastatur = 7;
    zustand.Catalogdatei = "englisch.txt";
    wahlUebernehmen(wahlAusZustand(zustand), zustand);
    EXPECT_EQ(zustand.Tastatur, 0);
    EXPECT_EQ(zustand.Catalogdatei, "Deutsch.txt");
}

}  // namespace
