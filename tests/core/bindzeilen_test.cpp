// The text builders of the script windows, byte for byte.
#include <gtest/gtest.h>

#include "scripts/anderebefehl.h"
#include "scripts/bindzeile.h"
#include "scripts/chatbefehl.h"
#include "scripts/radiobefehl.h"
#include "scripts/scriptanhang.h"
#include "scripts/waffenbefehl.h"

namespace {

TEST(Bindzeile, ZweiundzwanzigBytesMitZeilenende) {
    // With false, no blank line comes first, and each bind line gets its own line end.
    const std::string zeile = Scriptanhang(false, Bindzeilen({{"k", "vstr gren"}}));
    const std::string erwartet = {0x62, 0x69, 0x6E, 0x64, 0x20, 0x22, 0x6B, 0x22, 0x20, 0x22, 0x76,
                                  0x73, 0x74, 0x72, 0x20, 0x67, 0x72, 0x65, 0x6E, 0x22, 0x0D, 0x0A};
    // The comparison is byte for byte, so any change in quoting or line ending shows here.
    EXPECT_EQ(zeile, erwartet);
    // Bindzeile alone ends without a line break, and Scriptanhang adds it.
    EXPECT_EQ(Bindzeile("k", "vstr gren"), "bind \"k\" \"vstr gren\"");
}

TEST(Bindzeile, NichtsWirdMaskiertGekuerztOderVeraendert) {
    EXPECT_EQ(Bindzeile("", "vstr primaertogk"), "bind \"\" \"vstr primaertogk\"");
    // Key and command go between quotes exactly as given. An inner quote, blanks and high bytes
    // all pass through unchanged.
    EXPECT_EQ(Bindzeile("k\"x", "vstr gren"), "bind \"k\"x\" \"vstr gren\"");
    EXPECT_EQ(Bindzeile(" Nichts ", "say  \"a\" "), "bind \" Nichts \" \"say  \"a\" \"");
    EXPECT_EQ(Bindzeile("\xFC", "say \xE4"), "bind \"\xFC\" \"say \xE4\"");
}

TEST(Scriptanhang, LeerzeileUndPaareInReihenfolge) {
    // true writes the leading CR LF even with no pairs, while false with no pairs gives an empty
    // string.
    EXPECT_EQ(Scriptanhang(true, {}), "\r\n");
    EXPECT_EQ(Scriptanhang(false, {}), "");
    const std::string waffe = Scriptanhang(true, Bindzeilen({{"k", "vstr primaertogk"}}));
    EXPECT_EQ(waffe, "\r\nbind \"k\" \"vstr primaertogk\"\r\n");
    // 31 is 2 for the leading CR LF, plus 27 for bind "k" "vstr primaertogk", plus 2 for its CR
    // LF.
    EXPECT_EQ(waffe.size(), 31u);
    const std::string soldat = Scriptanhang(true, Bindzeilen({{"k", "vstr charactog"}, {"l", "vstr weap"}}));
    EXPECT_EQ(soldat, "\r\nbind \"k\" \"vstr charactog\"\r\nbind \"l\" \"vstr weap\"\r\n");
    // 51 is 2, plus 25 + 2 for the first line, plus 20 + 2 for the second, in the order given.
    EXPECT_EQ(soldat.size(), 51u);
    const std::string lautstaerke = Scriptanhang(true, Bindzeilen({{"k", "vstr volup"}, {"l", "vstr voldown"}}));
    EXPECT_EQ(lautstaerke, "\r\nbind \"k\" \"vstr volup\"\r\nbind \"l\" \"vstr voldown\"\r\n");
    EXPECT_EQ(lautstaerke.size(), 50u);
}

TEST(Waffenbefehl, JedeOptionUndKurzeVersion) {
    // The bool picks the k variant only for Primaer. Equipment and Granate ignore it.
    EXPECT_EQ(Waffenbefehl(Waffenart::Primaer, true), "vstr primaertogk");
    EXPECT_EQ(Waffenbefehl(Waffenart::Primaer, false), "vstr primaertog");
    for (bool kurz : {true, false}) {
        EXPECT_EQ(Waffenbefehl(Waffenart::Equipment, kurz), "vstr sekundaertog");
        EXPECT_EQ(Waffenbefehl(Waffenart::Granate, kurz), "vstr gren");
    }
}

TEST(Anderebefehl, BeideOptionen) {
    EXPECT_EQ(Anderebefehl(Andereart::Restartpunkt), "vstr spawtogg");
    EXPECT_EQ(Anderebefehl(Andereart::Ducken), "vstr crouchtogg");
}

TEST(Chatbefehl, AlleOderTeamUndTextUnveraendert) {
    EXPECT_EQ(Scriptanhang(false, Bindzeilen({{"k", Chatbefehl("Hallo", true)}})), "bind \"k\" \"say Hallo\"\r\n");
    EXPECT_EQ(Scriptanhang(false, Bindzeilen({{"k", Chatbefehl("Hallo", true)}})).size(), 22u);
    // say_team is 5 characters longer than say, so 22 becomes 27.
    EXPECT_EQ(Scriptanhang(false, Bindzeilen({{"k", Chatbefehl("Hallo", false)}})).size(), 27u);
    EXPECT_EQ(Chatbefehl("Hallo", false), "say_team Hallo");
    // A text of one blank leaves two blanks after say, because nothing is trimmed.
    EXPECT_EQ(Bindzeile("k", Chatbefehl(" ", true)), "bind \"k\" \"say  \"");
    EXPECT_EQ(Chatbefehl("er sagt \"hi\"", true), "say er sagt \"hi\"");
    EXPECT_EQ(Chatbefehl("gr\xFC\xDF", true), "say gr\xFC\xDF");
}

TEST(Radiobefehl, DieListeInIhrerReihenfolge) {
    // 35 entries, indexed 0 to 34.
    ASSERT_EQ(kRadioeintraege.size(), 35u);
    EXPECT_EQ(kRadioeintraege[0], "GoodGame");
    EXPECT_EQ(kRadioeintraege[6], "Oops");
    EXPECT_EQ(kRadioeintraege[7], "FireInTheHole");
    EXPECT_EQ(kRadioeintraege[11], "DynamitePlanted");
    EXPECT_EQ(kRadioeintraege[20], "Medic");
    EXPECT_EQ(kRadioeintraege[23], "OnDefense");
    EXPECT_EQ(kRadioeintraege[34], "IamSoldier");
}

TEST(Radiobefehl, SiebenAnAlleDerRestAnsTeam) {
    EXPECT_EQ(Scriptanhang(false, Bindzeilen({{"k", Radiobefehl(1, kRadioeintraege[1])}})), "bind \"k\" \"vsay Hi\"\r\n");
    // 20 is 18 for bind "k" "vsay Hi" plus CR LF.
    EXPECT_EQ(Scriptanhang(false, Bindzeilen({{"k", Radiobefehl(1, kRadioeintraege[1])}})).size(), 20u);
    EXPECT_EQ(Scriptanhang(false, Bindzeilen({{"k", Radiobefehl(20, kRadioeintraege[20])}})),
              "bind \"k\" \"vsay_team Medic\"\r\n");
    EXPECT_EQ(Scriptanhang(false, Bindzeilen({{"k", Radiobefehl(20, kRadioeintraege[20])}})).size(), 28u);
    // The index alone chooses the prefix: 0 to 6 give vsay and 7 onward give vsay_team, while the
    // name is appended unchanged.
    EXPECT_EQ(Radiobefehl(0, "GoodGame"), "vsay GoodGame");
    EXPECT_EQ(Radiobefehl(6, "Oops"), "vsay Oops");
    EXPECT_EQ(Radiobefehl(7, "FireInTheHole"), "vsay_team FireInTheHole");
    EXPECT_EQ(Radiobefehl(34, "IamSoldier"), "vsay_team IamSoldier");
}

}  // namespace
