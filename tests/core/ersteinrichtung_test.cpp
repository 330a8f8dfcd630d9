// What the first run decides beside the directory: the in-game layout from the
// desktop's keyboard, and an autoexec.cfg for a game folder that has none.
#include <gtest/gtest.h>

#include "spiel/autoexecanlegen.h"
#include "programm/tastaturvorgabe.h"
#include "programm/zusatztexte.h"
#include "scripthilfe.h"

namespace {

// The folder as the directory window names it: Windows-1252, without the closing separator.
std::string ordnerpfad(const TempOrdner& ordner) {
    std::string pfad = ordner.spielpfad();
    // spielpfad ends with the separator, so dropping the last character gives the folder as the
    // directory window names it.
    pfad.pop_back();
    return pfad;
}

// Only German-speaking cases give 0: the XKB layouts de, at and ch, except the ch(fr) variant,
// plus "de_". The three eight-character Windows identifiers listed as German give 0. Session
// locales starting with de_ or de- also give 0. "ch_GU", "C", the empty string, "deutsch" and the
// seven-character "0000407" all give 1.
TEST(Tastaturvorgabe, DeutscheLayoutsGebenNullAlleAnderenEins) {
    struct Fall {
        const char* layout;
        std::int16_t tastatur;
    };
    const Fall faelle[] = {
        // XKB layouts with their variants
        {"de", 0}, {"de(nodeadkeys)", 0}, {"at", 0}, {"ch", 0}, {"ch(de_nodeadkeys)", 0}, {"ch(fr)", 1},
        {"us", 1}, {"us(intl)", 1}, {"gb", 1}, {"fr", 1}, {"dk", 1}, {"de_", 0},
        // Windows keyboard layout identifiers: German, Swiss German, German IBM; US, Swiss French, French
        {"00000407", 0}, {"00000807", 0}, {"00010407", 0}, {"00000409", 1}, {"0000100C", 1}, {"0000040c", 1},
        // Locales of the session, where the desktop names no layout
        {"de_DE", 0}, {"de_AT.UTF-8", 0}, {"de-CH", 0}, {"en_US", 1}, {"fr_CH", 1}, {"ch_GU", 1}, {"C", 1},
        {"", 1}, {"deutsch", 1}, {"0000407", 1},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(Tastaturvorgabe(fall.layout), fall.tastatur) << fall.layout;
}

// An offer needs a file of the game, matched regardless of case, and no autoexec.cfg spelled
// exactly so. "Autoexec.cfg" therefore does not count. A folder of unrelated files, an empty
// folder and a path that does not exist get no offer.
TEST(Autoexecanlegen, NurInEinemOrdnerDesSpielsOhneAutoexec) {
    struct Fall {
        std::vector<std::string> dateien;
        bool anbieten;
    };
    const Fall faelle[] = {
        {{"wolfconfig_mp.cfg"}, true},
        {{"mp_pak0.pk3", "pak0.pk3"}, true},
        {{"MP_PAK0.PK3"}, true},
        {{"WolfConfig_MP.cfg"}, true},
        {{"Autoexec.cfg", "wolfconfig_mp.cfg"}, true},  // only autoexec.cfg counts, as in the file list
        {{"autoexec.cfg", "wolfconfig_mp.cfg"}, false},
        {{"autoexec.cfg"}, false},
        {{"config.cfg", "readme.txt", "pk3"}, false},
        {{}, false},
    };
    for (const Fall& fall : faelle) {
        TempOrdner ordner;
        for (const std::string& name : fall.dateien) ordner.datei(name, "");
        EXPECT_EQ(Spielordnerohneautoexec(ordnerpfad(ordner)), fall.anbieten) << ::testing::PrintToString(fall.dateien);
    }
    EXPECT_FALSE(Spielordnerohneautoexec("/fehlt/nirgends"));
}

// This builds the expected question: the German text with the folder inserted, its title, a
// question symbol and Yes/No buttons.
Meldung frage(const TempOrdner& ordner) {
    return {einsetzen(zusatztext(Zusatztext::AutoexecAnlegen, "Deutsch.txt"), {ordnerpfad(ordner)}),
            zusatztext(Zusatztext::AutoexecAnlegenTitel, "Deutsch.txt"), Symbol::Frage, Knoepfe::JaNein};
}

TEST(Autoexecanlegen, JaLegtEineLeereDateiAnNeinNichts) {
    TempOrdner ordner;
    ordner.datei("wolfconfig_mp.cfg", "seta a 1\n");
    Scriptmelder nein{IDNO};
    // Answering No returns no path but still shows the one question, and no file appears.
    EXPECT_EQ(Autoexecanlegen(nein, ordnerpfad(ordner), "Deutsch.txt"), std::nullopt);
    EXPECT_EQ(nein.meldungen, std::vector<Meldung>{frage(ordner)});
    EXPECT_FALSE(gibtEs(ordner.pfad("autoexec.cfg")));

    Scriptmelder ja{IDYES};
    // Answering Yes returns the game path with its closing separator and creates an empty
    // autoexec.cfg. The existing config keeps its bytes.
    EXPECT_EQ(Autoexecanlegen(ja, ordnerpfad(ordner), "Deutsch.txt"), ordner.spielpfad());
    EXPECT_EQ(ja.meldungen, std::vector<Meldung>{frage(ordner)});
    EXPECT_TRUE(gibtEs(ordner.pfad("autoexec.cfg")));
    EXPECT_EQ(lies(ordner.pfad("autoexec.cfg")), "");
    EXPECT_EQ(lies(ordner.pfad("wolfconfig_mp.cfg")), "seta a 1\n");
}

TEST(Autoexecanlegen, EineDateiDieInzwischenDaIstBleibtWieSieIst) {
    TempOrdner ordner;
    ordner.datei("autoexec.cfg", "bind x y\n");
    Scriptmelder ja{IDYES};
    // An autoexec.cfg already present keeps its content after Yes, and the path is still returned.
    EXPECT_EQ(Autoexecanlegen(ja, ordnerpfad(ordner), "Deutsch.txt"), ordner.spielpfad());
    EXPECT_EQ(lies(ordner.pfad("autoexec.cfg")), "bind x y\n");
}

TEST(Autoexecanlegen, SchreibfehlerWirdGemeldet) {
    TempOrdner ordner;
    const std::string fehlt = ordner.pfad("fehlt");
    Scriptmelder ja{IDYES};
    // Writing into a folder that does not exist fails. No path comes back, and a second box
    // follows the question with the English error title and error symbol, naming autoexec.cfg.
    EXPECT_EQ(Autoexecanlegen(ja, fehlt, "Englisch.txt"), std::nullopt);
    ASSERT_EQ(ja.meldungen.size(), 2u);
    EXPECT_EQ(ja.meldungen[1].titel, zusatztext(Zusatztext::SchreibfehlerTitel, "Englisch.txt"));
    EXPECT_EQ(ja.meldungen[1].symbol, Symbol::Fehler);
    EXPECT_NE(ja.meldungen[1].text.find("autoexec.cfg"), std::string::npos);
}

}  // namespace
