// What a key of the key-bindings window's picture shows of its game name:
// prefixes above, arrows as arrows, long names as keyboards abbreviate them.
#include <gtest/gtest.h>

#include "programm/spielart.h"
#include "belegung/tastaturbild.h"
#include "belegung/tastenaufschrift.h"
#include "capture/tastennamen.h"

namespace {

TEST(Tastenaufschrift, FesteRegel) {
    using R = Richtung;
    const std::pair<std::string_view, Tastenaufschrift> faelle[] = {
        {"a", {"", "a", {}}},
        {"F12", {"", "F12", {}}},
        {"SPACE", {"", "SPACE", {}}},
        {"SEMICOLON", {"", ";", {}}},
        {"semicolon", {"", ";", {}}},  // the game reads names without regard to case
        {"ESCAPE", {"", "ESC", {}}},
        {"BACKSPACE", {"", "BKSP", {}}},
        {"CAPSLOCK", {"", "CAPS", {}}},
        {"PAUSE", {"", "PAUS", {}}},
        {"UPARROW", {"", "", R::Hoch}},
        {"DOWNARROW", {"", "", R::Runter}},
        {"LEFTARROW", {"", "", R::Links}},
        {"RIGHTARROW", {"", "", R::Rechts}},
        {"KP_UPARROW", {"KP", "", R::Hoch}},
        {"KP_PGDN", {"KP", "PGDN", {}}},
        {"KP_5", {"KP", "5", {}}},
        {"KP_ENTER", {"KP", "ENT", {}}},
        {"KP_NUMLOCK", {"KP", "NUM", {}}},
        {"KP_MINUS", {"KP", "-", {}}},
        {"KP_SLASH", {"KP", "/", {}}},
        {"WORLD_47", {"W", "47", {}}},
        {"MWHEELUP", {"", "WHEEL", R::Hoch}},
        {"MOUSE1", {"", "MOUSE1", {}}},
        {"_", {"", "_", {}}},  // the key's own character, no prefix
    };
    for (const auto& [name, erwartet] : faelle) EXPECT_EQ(aufschrift(name), erwartet) << name;
}

// On every key one key width wide, whatever game names the keys (the port
// with a German layout's letters among them), the main line holds at most
// four characters (an arrow counts as one), the prefix two.
TEST(Tastenaufschrift, SchmaleTastenTragenKurzeAufschriften) {
    // The keys right of P, right of L, the one after it and right of 0 on a German layout.
    const Tastensymbole deutsch = {{0x1A, Tastensymbol::aus(U'\u00FC')},
                                   {0x27, Tastensymbol::aus(U'\u00F6')},
                                   {0x28, Tastensymbol::aus(U'\u00E4')},
                                   {0x0C, Tastensymbol::aus(U'\u00DF')}};
    for (const Spielart art : kSpielarten) {
        for (const Tastenfeld& feld : Tastaturfelder()) {
            if (feld.breite > 1) continue;
            const auto name = Feldname(tastaturwert(art), feld, deutsch);
            if (!name) continue;
            const Tastenaufschrift a = aufschrift(*name);
            EXPECT_LE(a.text.size() + (a.pfeil ? 1 : 0), 4u) << *name;
            EXPECT_LE(a.vorsatz.size(), 2u) << *name;
        }
    }
}

}  // namespace
