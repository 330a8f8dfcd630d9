// The capture loop with the check against the binds in wolfconfig_mp.cfg.
#include <gtest/gtest.h>

#include "fangumgebung.h"
#include "meldungsvergleich.h"
#include "tastenhilfe.h"

namespace {

Meldung frage(const std::string& zeile) { return {"L60: " + zeile, std::nullopt, Symbol::Keins, Knoepfe::JaNein}; }

const std::string kFixturen = std::string(QUORVEL_FIXTURES) + kTrenner + "capture" + kTrenner;

TEST(Tastenfang, NeinFaengtNeuJaBehaelt) {
    Fangumgebung u;
    u.zustand.Spielpfad = kFixturen;
    fangeTaste(u.plattform, x11taste::A, Qt::Key_A, "a");
    fangeTaste(u.plattform, x11taste::A, Qt::Key_A, "a");
    u.plattform.antworte({IDNO, IDYES});
    EXPECT_EQ(u.fange(), "a");
    EXPECT_EQ(u.plattform.modalGezeigt(), 2);
    const std::vector<Meldung> erwartet = {frage("bind a \"+moveleft\""), frage("bind a \"+moveleft\"")};
    EXPECT_EQ(u.plattform.meldungen(), erwartet);
    EXPECT_EQ(u.plattform.offeneAntworten(), 0u);
}

TEST(Tastenfang, NeinDannAndereTaste) {
    Fangumgebung u;
    u.zustand.Spielpfad = kFixturen;
    fangeMaus(u.plattform, Qt::LeftButton);
    fangeTaste(u.plattform, x11taste::F1, Qt::Key_F1);
    u.plattform.antworte({IDNO, IDYES});
    EXPECT_EQ(u.fange(), "F1");
    const std::vector<Meldung> erwartet = {frage("bind MOUSE1 \"+attack\""), frage("bind F1 \"vote yes\"")};
    EXPECT_EQ(u.plattform.meldungen(), erwartet);
}

TEST(Tastenfang, UngebundeneTasteOhneFrage) {
    Fangumgebung u;
    u.zustand.Spielpfad = kFixturen;
    fangeTaste(u.plattform, x11taste::P, Qt::Key_P, "p");
    EXPECT_EQ(u.fange(), "p");
    EXPECT_TRUE(u.plattform.meldungen().empty());
}

// The check runs at every unload, also after the warning for a key without a
// name; "nichts" is no key of the game, so nothing binds it.
TEST(Tastenfang, PruefungAuchNachDerWarnung) {
    Fangumgebung u;
    u.ordner.datei("wolfconfig_mp.cfg", "bind nichts \"x\"\nbind k \"y\"\n");
    fangeTaste(u.plattform, x11taste::Druck, Qt::Key_Print);
    fangeTaste(u.plattform, x11taste::K, Qt::Key_K, "k");
    u.plattform.antworte({IDYES});
    EXPECT_EQ(u.fange(), "k");
    const std::vector<Meldung> erwartet = {{"L58 44 L59", "Unknown key", Symbol::Warnung, Knoepfe::OK},
                                           frage("bind k \"y\"")};
    EXPECT_EQ(u.plattform.meldungen(), erwartet);
}

TEST(Tastenfang, ZeileMitUmlautUndCrLf) {
    Fangumgebung u;
    u.ordner.datei("wolfconfig_mp.cfg", "bind = \"say gr\xFC\xDF dich\"\n\r\nbind \"F1\" \"vstr x\"\r\n");
    fangeTaste(u.plattform, x11taste::Ue, Qt::Key_Udiaeresis, "\u00FC");
    fangeTaste(u.plattform, x11taste::F1, Qt::Key_F1);
    u.plattform.antworte({IDYES, IDYES});
    EXPECT_EQ(u.fange(), "=");
    EXPECT_EQ(u.fange(), "F1");
    const std::vector<Meldung> erwartet = {frage("bind = \"say gr\xFC\xDF dich\""), frage("bind \"F1\" \"vstr x\"")};
    EXPECT_EQ(u.plattform.meldungen(), erwartet);
}

// The check finds a bind in the form the game writes for the key: the
// semicolon key by its name, and a quoted name in other case.
TEST(Tastenfang, FindetDieFormenDesSpiels) {
    Fangumgebung u;
    u.zustand.Tastatur = 1;
    u.ordner.datei("wolfconfig_mp.cfg", "bind SPACE \"+moveup\"\nbind SEMICOLON \"+speed\"\nbind \"KP_end\" \"x\"\n");
    fangeTaste(u.plattform, x11taste::Oe, Qt::Key_Odiaeresis, "\u00F6");
    fangeTaste(u.plattform, x11taste::Ziffernblock7 + 8, Qt::Key_End, {}, Qt::KeypadModifier);  // keypad 1
    u.plattform.antworte({IDYES, IDYES});
    EXPECT_EQ(u.fange(), "SEMICOLON");
    EXPECT_EQ(u.fange(), "KP_END");
    const std::vector<Meldung> erwartet = {frage("bind SEMICOLON \"+speed\""), frage("bind \"KP_end\" \"x\"")};
    EXPECT_EQ(u.plattform.meldungen(), erwartet);
}

}  // namespace
