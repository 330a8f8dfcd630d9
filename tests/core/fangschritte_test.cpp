// The steps of the capture window over plain event data, and the capture loop.
#include <gtest/gtest.h>

#include "capture/fangschleife.h"
#include "capture/fangschritte.h"
#include "programm/zusatztexte.h"
#include "scripthilfe.h"

namespace {

using Name = std::optional<std::string_view>;

// The keypad key always gives KP_ENTER and the main key always gives ENTER, whatever the character
// flag says. With no Enter key recognised, only the character 13 still gives ENTER; otherwise
// there is no name.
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

// Only the five known buttons have names; 0, 3 and 32 get none. For the wheel, any positive step
// is up and any negative step is down, as 120 and -15 show, and 0 gives no name.
TEST(Mausname, JederKnopfMitNamenImSpiel) {
    EXPECT_EQ(Mausname(kKnopfLinks), Name("MOUSE1"));
    EXPECT_EQ(Mausname(kKnopfRechts), Name("MOUSE2"));
    EXPECT_EQ(Mausname(kKnopfMitte), Name("MOUSE3"));
    EXPECT_EQ(Mausname(kKnopfZurueck), Name("MOUSE4"));
    EXPECT_EQ(Mausname(kKnopfVor), Name("MOUSE5"));
    for (int knopf : {0, 3, 32}) EXPECT_EQ(Mausname(knopf), std::nullopt) << knopf;
    EXPECT_EQ(Radname(120), Name("MWHEELUP"));
    EXPECT_EQ(Radname(-15), Name("MWHEELDOWN"));
    EXPECT_EQ(Radname(0), std::nullopt);
}

// Releasing key code 16 clears the Shift bit, 17 clears Ctrl and 18 clears Alt, leaving the other
// bits. Code 65 clears nothing, and 16 leaves a lone Ctrl bit as it is.
TEST(Loslassmaske, OhneDieLosgelasseneTaste) {
    const int alle = kMaskeUmschalt | kMaskeStrg | kMaskeAlt;
    EXPECT_EQ(loslassmaske(16, kMaskeUmschalt), 0);
    EXPECT_EQ(loslassmaske(17, alle), kMaskeUmschalt | kMaskeAlt);
    EXPECT_EQ(loslassmaske(18, kMaskeAlt), 0);
    EXPECT_EQ(loslassmaske(65, kMaskeUmschalt), kMaskeUmschalt);
    EXPECT_EQ(loslassmaske(16, kMaskeStrg), kMaskeStrg);
}

// Both step objects share one script folder state and one reporter, so every box from either lands
// in the same list. Only the German one is loaded before each test.
struct Schritte : ::testing::Test {
    Scriptordner ordner;
    Scriptmelder melder;
    Fangschritte deutsch{ordner.zustand, melder, Spielart::OriginalDeutsch};
    Fangschritte englisch{ordner.zustand, melder, Spielart::OriginalEnglisch};

    void SetUp() override { deutsch.laden(); }

    // Key down and key up of a key without modifiers; true when the window unloads.
    static bool tippe(Fangschritte& schritte, Fangtaste t) {
        // The || skips the release when the press alone already ends the window.
        return schritte.tasteRunter(t, Entertaste::Keine, false) || schritte.tasteHoch(t, 0);
    }
};

// This builds a key from a scan code and key code with an empty layout symbol.
Fangtaste t(std::uint16_t scancode, int code) { return {scancode, code, {}}; }

const Fangtaste kY = t(0x2C, 89);
const Fangtaste kKleiner = t(0x56, 226);
const Fangtaste kDruck = t(0xE037, 44);
const Fangtaste kEsc = t(0x01, 27);
const Fangtaste kKonsole = t(0x29, 220);
const Fangtaste kEnter = t(0x1C, 13);

// A key taken before laden is gone after it, so laden resets any earlier result.
TEST_F(Schritte, LadenSetztNichts) {
    EXPECT_TRUE(tippe(englisch, kY));
    englisch.laden();
    EXPECT_EQ(englisch.taste(), std::nullopt);
}

// A release while Shift is still held ends nothing: no key is kept and no box is shown, so the
// window keeps waiting.
TEST_F(Schritte, TasteHochMitModifikatorWartet) {
    EXPECT_FALSE(deutsch.tasteRunter(kY, Entertaste::Keine, false));
    EXPECT_FALSE(deutsch.tasteHoch(kY, kMaskeUmschalt));
    EXPECT_EQ(deutsch.taste(), std::nullopt);
    EXPECT_TRUE(melder.meldungen.empty());
}

// The same scan code gives "y" in the German table and "z" in the English one, so the name comes
// from the game's table by scan code.
TEST_F(Schritte, TasteHochNachDerTabelleDesSpiels) {
    EXPECT_TRUE(tippe(deutsch, kY));
    EXPECT_EQ(deutsch.taste(), "y");
    EXPECT_TRUE(tippe(englisch, kY));
    EXPECT_EQ(englisch.taste(), "z");
    EXPECT_TRUE(tippe(deutsch, kKleiner));
    EXPECT_EQ(deutsch.taste(), "<");
    // Without a scan code from the desktop, the key follows from its code.
    EXPECT_TRUE(tippe(englisch, t(0, 89)));
    EXPECT_EQ(englisch.taste(), "z");
    EXPECT_TRUE(melder.meldungen.empty());
}

// The port names keys by the symbol the layout produces: Ü gives WORLD_47 and * gives KP_STAR.
TEST_F(Schritte, PortNachDemSymbol) {
    Fangschritte port{ordner.zustand, melder, Spielart::Port};
    EXPECT_TRUE(tippe(port, {0x1A, 186, Tastensymbol::aus(U'\u00DC')}));
    EXPECT_EQ(port.taste(), "WORLD_47");
    EXPECT_TRUE(tippe(port, {0x37, 106, Tastensymbol::aus(U'*')}));
    EXPECT_EQ(port.taste(), "KP_STAR");
}

// Unbekannttext puts the key code between the texts L58 and L59. A key without a name in the table
// still ends the window, but keeps no key and shows a warning. The title comes from each object's
// catalog, which is why the two spellings differ.
TEST_F(Schritte, TasteOhneNamenWarnt) {
    EXPECT_EQ(Unbekannttext(ordner.zustand, 44), "L58 44 L59");
    EXPECT_TRUE(tippe(deutsch, kDruck));
    englisch.laden();
    EXPECT_TRUE(tippe(englisch, kKleiner));
    EXPECT_EQ(deutsch.taste(), std::nullopt);
    EXPECT_EQ(englisch.taste(), std::nullopt);
    const std::vector<Meldung> erwartet = {{"L58 44 L59", "Unknown key", Symbol::Warnung, Knoepfe::OK},
                                           {"L58 226 L59", "Unknown Key", Symbol::Warnung, Knoepfe::OK}};
    EXPECT_EQ(melder.meldungen, erwartet);
}

// The Return that dismissed a box is released in the capture window: it has
// not seen the key go down, so the release is no key of the player's.
TEST_F(Schritte, LoslassenOhneDrueckenZaehltNicht) {
    // Releases with no press seen before them return false and show nothing. The next full tap is
    // taken as usual.
    EXPECT_FALSE(deutsch.tasteHoch(kEnter, 0));
    EXPECT_FALSE(deutsch.tasteHoch(kY, 0));
    EXPECT_EQ(deutsch.taste(), std::nullopt);
    EXPECT_TRUE(melder.meldungen.empty());
    EXPECT_TRUE(tippe(deutsch, kY));
    EXPECT_EQ(deutsch.taste(), "y");
}

// Esc ends the window without a key and marks it cancelled. It is recognised by its scan code, or
// by key code 27 when the scan code is 0.
TEST_F(Schritte, EscBeendetOhneTaste) {
    EXPECT_FALSE(deutsch.abgebrochen());
    EXPECT_TRUE(deutsch.tasteRunter(kEsc, Entertaste::Keine, false));
    EXPECT_TRUE(deutsch.abgebrochen());
    EXPECT_EQ(deutsch.taste(), std::nullopt);
    EXPECT_TRUE(englisch.tasteRunter(t(0, 27), Entertaste::Keine, false));
    EXPECT_TRUE(englisch.abgebrochen());
    EXPECT_TRUE(melder.meldungen.empty());
}

// In every original game, the key at the console's place shows one information box and does not
// end the window. An ordinary tap afterwards still ends it.
TEST_F(Schritte, KonsolentasteMeldetUndWartet) {
    const Meldung konsole{zusatztext(Zusatztext::Konsolentaste, "Deutsch.txt"),
                          zusatztext(Zusatztext::KonsolentasteTitel, "Deutsch.txt"), Symbol::Information, Knoepfe::OK};
    for (const Spielart art : kSpielarten) {
        if (art == Spielart::Port) continue;
        Scriptmelder m;
        Fangschritte schritte{ordner.zustand, m, art};
        schritte.laden();
        EXPECT_FALSE(tippe(schritte, {kKonsole.scancode, kKonsole.code, Tastensymbol::aus(U'^')}));
        EXPECT_EQ(schritte.taste(), std::nullopt);
        EXPECT_FALSE(schritte.abgebrochen());
        EXPECT_EQ(m.meldungen, std::vector<Meldung>{konsole});
        EXPECT_TRUE(tippe(schritte, kY));
    }
    // In the port the console keys are what cl_consoleKeys names: by default
    // a key that the layout names ` or ~, wherever it lies.
    Fangschritte port{ordner.zustand, melder, Spielart::Port};
    port.laden();
    EXPECT_FALSE(tippe(port, {0x1B, 187, Tastensymbol::aus(U'`')}));
    EXPECT_EQ(melder.meldungen, std::vector<Meldung>{konsole});
    // ^ on a German layout without dead keys is an ordinary key there.
    EXPECT_TRUE(tippe(port, {kKonsole.scancode, kKonsole.code, Tastensymbol::aus(U'^')}));
    EXPECT_EQ(port.taste(), "^");
    // Unless the player's config names it.
    ordner.ordner.datei("wolfconfig_mp.cfg", "seta cl_consoleKeys \"^\"\n");
    Scriptmelder m;
    Fangschritte eigene{ordner.zustand, m, Spielart::Port};
    eigene.laden();
    EXPECT_FALSE(tippe(eigene, {kKonsole.scancode, kKonsole.code, Tastensymbol::aus(U'^')}));
    EXPECT_EQ(m.meldungen, std::vector<Meldung>{konsole});
    EXPECT_TRUE(tippe(eigene, {0x1B, 187, Tastensymbol::aus(U'`')}));
    EXPECT_EQ(eigene.taste(), "`");
}

// Ordinary characters and 13 pass silently. Character 9 ends the window with TAB and shows two
// plain boxes: first the raw code, then the name.
TEST_F(Schritte, TabMitZweiMeldungen) {
    EXPECT_FALSE(deutsch.zeichen('a'));
    EXPECT_FALSE(deutsch.zeichen(13));
    EXPECT_TRUE(melder.meldungen.empty());
    EXPECT_TRUE(deutsch.zeichen(9));
    EXPECT_EQ(deutsch.taste(), "TAB");
    const std::vector<Meldung> erwartet = {{"Taste:9", std::nullopt, Symbol::Keins, Knoepfe::OK},
                                           {"TAB", std::nullopt, Symbol::Keins, Knoepfe::OK}};
    EXPECT_EQ(melder.meldungen, erwartet);
}

// An Enter press ends the window at once, without waiting for the release. With no Enter key
// recognised, the character flag alone makes even scan code 0x32 give ENTER.
TEST_F(Schritte, EnterBeimDruecken) {
    EXPECT_FALSE(deutsch.tasteRunter(kY, Entertaste::Keine, false));
    EXPECT_EQ(deutsch.taste(), std::nullopt);
    EXPECT_TRUE(deutsch.tasteRunter(t(0xE01C, 13), Entertaste::Ziffernblock, true));
    EXPECT_EQ(deutsch.taste(), "KP_ENTER");
    EXPECT_TRUE(englisch.tasteRunter(t(0x32, 77), Entertaste::Keine, true));
    EXPECT_EQ(englisch.taste(), "ENTER");
}

// Button 0 and a wheel step of 0 are ignored and end nothing. Releasing the middle button gives
// MOUSE3, and a negative step gives MWHEELDOWN.
TEST_F(Schritte, MausUndRad) {
    EXPECT_FALSE(deutsch.mausHoch(0));
    EXPECT_FALSE(deutsch.rad(0));
    EXPECT_EQ(deutsch.taste(), std::nullopt);
    EXPECT_TRUE(deutsch.mausHoch(kKnopfMitte));
    EXPECT_EQ(deutsch.taste(), "MOUSE3");
    EXPECT_TRUE(deutsch.rad(-120));
    EXPECT_EQ(deutsch.taste(), "MWHEELDOWN");
}

// The loop shows the window again until a round returns a key. Layout 5 shows the port table each
// time, and the third round's key is returned.
TEST(Fangschleife, ZeigtBisEinNameBleibt) {
    Programmzustand zustand;
    zustand.Tastatur = 5;
    std::vector<Spielart> gezeigt;
    const std::optional<Behaltenetaste> namen[] = {std::nullopt, std::nullopt, Behaltenetaste{"F1", "L60: bind F1"}};
    const auto taste = Fangschleife(zustand, [&](Spielart art) {
        gezeigt.push_back(art);
        // gezeigt.size() - 1 picks this round's answer: 0, 1 and then 2.
        return Fangrunde{false, namen[gezeigt.size() - 1]};
    });
    EXPECT_EQ(taste, namen[2]);
    EXPECT_EQ(gezeigt, (std::vector<Spielart>{Spielart::Port, Spielart::Port, Spielart::Port}));
}

TEST(Fangschleife, UnbekannteZahlZeigtDieDeutscheTabelle) {
    // Each number outside the known layouts shows the German table, and the first round that
    // returns a key ends the loop.
    for (const std::int16_t tastatur : {6, -1, 32767}) {
        Programmzustand zustand;
        zustand.Tastatur = tastatur;
        int gezeigt = 0;
        EXPECT_EQ(Fangschleife(zustand,
                               [&](Spielart art) {
                                   EXPECT_EQ(art, Spielart::OriginalDeutsch);
                                   ++gezeigt;
                                   return Fangrunde{false, Behaltenetaste{"b", std::nullopt}};
                               }),
                  (Behaltenetaste{"b", std::nullopt}));
        EXPECT_EQ(gezeigt, 1);
    }
}

TEST(Fangschleife, OhneTasteBeendetGibtKeine) {
    Programmzustand zustand;
    int gezeigt = 0;
    // A round reporting the end without a key stops the loop with no key. Here the second round
    // does so, so the window is shown twice.
    const auto taste = Fangschleife(zustand, [&](Spielart) { return Fangrunde{++gezeigt == 2, std::nullopt}; });
    EXPECT_EQ(taste, std::nullopt);
    EXPECT_EQ(gezeigt, 2);
}

}  // namespace
