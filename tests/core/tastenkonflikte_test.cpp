// The keys of a generation against the game's binds at its start and against
// each other, and where that question stands among a generation's boxes.
#include <gtest/gtest.h>

#include "programm/zusatztexte.h"
#include "scripthilfe.h"
#include "scripts/chatgenerator.h"
#include "scripts/scriptgenerator.h"
#include "scripts/tastenkonflikte.h"

namespace {

using M = std::vector<Meldung>;

// The game binds w and MOUSE1 in its config, and q in autoexec.cfg, which runs after it.
constexpr const char* kWolfconfig = "unbindall\nbind w \"+forward\"\nbind MOUSE1 \"+attack\"\n";

Meldung frage(const std::string& text) { return {text, std::nullopt, Symbol::Keins, Knoepfe::JaNein}; }
const Meldung kW = frage("L60: bind w \"+forward\"");
const Meldung kMaus = frage("L60: bind MOUSE1 \"+attack\"");
const Meldung kQ = frage("L60: autoexec.cfg: bind q \"say hi\"\r\n\r\n" +
                         einsetzen(zusatztext(Zusatztext::KonfliktGewinnt, "Deutsch.txt"), {"autoexec.cfg"}));
Meldung doppelt(const std::string& taste) {
    return frage(einsetzen(zusatztext(Zusatztext::TasteDoppelt, "Deutsch.txt"), {"L34", "L35", taste}));
}

struct Schreibordner : Scriptordner {
    Schreibordner() {
        ordner.datei("wolfconfig_mp.cfg", kWolfconfig);
        ordner.datei("autoexec.cfg", "bind q \"say hi\"\n");
    }
};

TEST(Tastenkonflikte, FragtWieDerFangUndNeinHaeltAn) {
    struct Fall {
        std::vector<Tasteneingabe> tasten;
        std::vector<int> antworten;
        M fragen;
        bool genommen;
    };
    const Fall faelle[] = {
        // Typed as the game reads names: any letter case, 0xNN.
        {{eingabe("w")}, {IDNO}, {kW}, false},
        {{eingabe("W")}, {IDYES}, {kW}, true},
        {{eingabe("0x77")}, {IDYES}, {kW}, true},
        {{eingabe("mouse1")}, {IDYES}, {kMaus}, true},
        {{eingabe("q")}, {IDYES}, {kQ}, true},
        {{eingabe("k"), eingabe("l")}, {}, {}, true},
        // No to the first key: the second is not asked about.
        {{eingabe("w"), eingabe("MOUSE1")}, {IDNO}, {kW}, false},
        {{eingabe("w"), eingabe("MOUSE1")}, {IDYES, IDYES}, {kW, kMaus}, true},
        // The same key in both boxes, whatever its spelling, named as the game names it.
        {{eingabe("x"), eingabe("x")}, {IDNO}, {doppelt("x")}, false},
        {{eingabe("x"), eingabe("0x78")}, {IDYES}, {doppelt("x")}, true},
        {{eingabe("kp_end"), eingabe("KP_END")}, {IDYES}, {doppelt("KP_END")}, true},
        // Bound and named twice: the game's bind once, then the second box.
        {{eingabe("W"), eingabe("w")}, {IDYES, IDNO}, {kW, doppelt("w")}, false},
        // Kept in the capture against this very bind: not asked again.
        {{Tasteneingabe(eingabe("w"), kW.text)}, {}, {}, true},
        {{Tasteneingabe(eingabe("w"), kW.text), eingabe("MOUSE1")}, {IDYES}, {kMaus}, true},
        // Kept against a bind that the file no longer holds: asked.
        {{Tasteneingabe(eingabe("w"), "L60: bind w \"+back\"")}, {IDYES}, {kW}, true},
        // A kept key named twice is still named twice.
        {{Tasteneingabe(eingabe("w"), kW.text), eingabe("w")}, {IDYES}, {doppelt("w")}, true},
    };
    for (const Fall& fall : faelle) {
        Schreibordner s;
        Scriptmelder melder(fall.antworten);
        std::vector<Feld> felder;
        for (std::size_t i = 0; i < fall.tasten.size(); ++i)
            felder.push_back({&fall.tasten[i].text, Feldart::Taste, "L3" + std::to_string(4 + i), fall.tasten[i].behalten});
        const std::string wo = fall.tasten.front().text.bytes + (fall.tasten.size() > 1 ? ", " + fall.tasten[1].text.bytes : "");
        EXPECT_EQ(Tastenkonflikte(melder, s.zustand, felder), fall.genommen) << wo;
        EXPECT_EQ(melder.meldungen, fall.fragen) << wo;
        EXPECT_EQ(melder.offeneAntworten(), 0u) << wo;
    }
}

// Only key boxes count: a chat line holding a key's name is no key.
TEST(Tastenkonflikte, NurTastenfelder) {
    Schreibordner s;
    Scriptmelder melder;
    const Eingabe text = eingabe("w");
    EXPECT_TRUE(Tastenkonflikte(melder, s.zustand, {{&text, Feldart::Text, "L76"}}));
    EXPECT_TRUE(melder.meldungen.empty());
}

// After the confirmation and the check of the key's name, before the question
// whether to write while the game runs; every No leaves the file as it was.
TEST(Tastenkonflikte, ImAblaufDerGenerierung) {
    const Scriptart soldat{true, false, {34, 35}};
    const Programmliste spielLaeuft = [] { return std::vector<std::string>{"WolfMP.exe"}; };
    {
        Schreibordner s;
        Scriptmelder melder{IDYES, IDNO};
        EXPECT_FALSE(Scriptgenerator(melder, kKeinSpiel, s.zustand, soldat, {eingabe("w"), eingabe("l")},
                                     {"vstr charactog", "vstr weap"}));
        EXPECT_EQ(melder.meldungen, (M{kFrage, kW}));
        EXPECT_EQ(s.wolfconfig(), kWolfconfig);
    }
    {
        Schreibordner s;
        Scriptmelder melder{IDYES, IDYES, IDNO};
        EXPECT_FALSE(Scriptgenerator(melder, spielLaeuft, s.zustand, soldat, {eingabe("x"), eingabe("X")},
                                     {"vstr charactog", "vstr weap"}));
        ASSERT_EQ(melder.meldungen.size(), 3u);
        EXPECT_EQ(melder.meldungen[1], doppelt("x"));
        EXPECT_EQ(*melder.meldungen[2].titel, zusatztext(Zusatztext::SpielLaeuftTitel, "Deutsch.txt"));
        EXPECT_EQ(s.wolfconfig(), kWolfconfig);
    }
    {
        // An unknown name is refused before any conflict is asked about.
        Schreibordner s;
        Scriptmelder melder{IDYES};
        EXPECT_FALSE(Scriptgenerator(melder, kKeinSpiel, s.zustand, soldat, {eingabe("w"), eingabe("F6x")},
                                     {"vstr charactog", "vstr weap"}));
        ASSERT_EQ(melder.meldungen.size(), 2u);
        EXPECT_EQ(*melder.meldungen[1].titel, zusatztext(Zusatztext::TasteUnbekanntTitel, "Deutsch.txt"));
    }
    {
        // Yes writes as before, in the box's spelling.
        Schreibordner s;
        Scriptmelder melder{IDYES, IDYES};
        Eingabe hallo = eingabe("hi all");
        EXPECT_TRUE(Chatgenerator(melder, kKeinSpiel, s.zustand, hallo, true, eingabe("W")));
        EXPECT_EQ(melder.meldungen, (M{kFesteFrage, kW}));
        EXPECT_EQ(s.wolfconfig(), std::string(kWolfconfig) + "bind \"W\" \"say hi all\"\r\n");
    }
}

}  // namespace
