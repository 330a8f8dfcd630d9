// The settings window's two mappings: state to options, options to state.
#include <gtest/gtest.h>

#include "programm/einstellungswahl.h"

namespace {

// Each case pairs a stored layout number and catalog file name with the two options the window
// must show. Layout 1 with Deutsch.txt shows German text, so the language follows the file and not
// the layout. Layout 6 and layout -1 fall back to the German game. The lowercase "englisch.txt",
// the empty name and "Englisch.txt " with a trailing space all fall back to German text, so only
// the exact file name selects English.
TEST(Einstellungswahl, OptionenAusDemZustand) {
    struct Fall {
        std::int16_t tastatur;
        std::string catalogdatei;
        Spielart tastaturwahl;
        Wahl sprachwahl;
    };
    const Fall faelle[] = {
        {0, "Deutsch.txt", Spielart::OriginalDeutsch, Wahl::Deutsch},
        {1, "Englisch.txt", Spielart::OriginalEnglisch, Wahl::Englisch},
        {1, "Deutsch.txt", Spielart::OriginalEnglisch, Wahl::Deutsch},
        {2, "Deutsch.txt", Spielart::OriginalFranzoesisch, Wahl::Deutsch},
        {3, "Deutsch.txt", Spielart::OriginalItalienisch, Wahl::Deutsch},
        {4, "Deutsch.txt", Spielart::OriginalSpanisch, Wahl::Deutsch},
        {5, "Englisch.txt", Spielart::Port, Wahl::Englisch},
        {6, "englisch.txt", Spielart::OriginalDeutsch, Wahl::Deutsch},  // unknown values: the German options
        {-1, "", Spielart::OriginalDeutsch, Wahl::Deutsch},
        {0, "Englisch.txt ", Spielart::OriginalDeutsch, Wahl::Deutsch},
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
    // Choosing the English original with English text stores layout 1 and the English catalog
    // file.
    wahlUebernehmen({Spielart::OriginalEnglisch, Wahl::Englisch}, zustand);
    EXPECT_EQ(zustand.Tastatur, 1);
    EXPECT_EQ(zustand.Catalogdatei, "Englisch.txt");
    // 0 and 1 keep their meaning in the settings file; the other games follow.
    const std::pair<Spielart, std::int16_t> werte[] = {
        {Spielart::OriginalFranzoesisch, 2}, {Spielart::OriginalItalienisch, 3}, {Spielart::OriginalSpanisch, 4},
        {Spielart::Port, 5}};
    for (const auto& [art, wert] : werte) {
        wahlUebernehmen({art, Wahl::Englisch}, zustand);
        EXPECT_EQ(zustand.Tastatur, wert);
    }
    wahlUebernehmen({Spielart::OriginalDeutsch, Wahl::Deutsch}, zustand);
    EXPECT_EQ(zustand.Tastatur, 0);
    EXPECT_EQ(zustand.Catalogdatei, "Deutsch.txt");
    // The game path is never touched by any of these calls; only Tastatur and Catalogdatei change.
    EXPECT_EQ(zustand.Spielpfad, "/spiel/main/");
}

TEST(Einstellungswahl, UnbekannteWerteWerdenDeutschGespeichert) {
    Programmzustand zustand;
    zustand.Tastatur = 7;
    zustand.Catalogdatei = "englisch.txt";
    // This is a round trip through the window: layout 7 and a lowercase name read as the German
    // options, so saving them writes 0 and Deutsch.txt over the unknown values.
    wahlUebernehmen(wahlAusZustand(zustand), zustand);
    EXPECT_EQ(zustand.Tastatur, 0);
    EXPECT_EQ(zustand.Catalogdatei, "Deutsch.txt");
}

}  // namespace
