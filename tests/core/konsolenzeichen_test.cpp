// Which characters the game's console cannot hold in a chat line or name and
// in a key box, and the box that tells the player which box holds which one.
#include <gtest/gtest.h>

#include "scripts/eingabe.h"
#include "spiel/konsolenzeichen.h"
#include "meldungsvergleich.h"

namespace {

using Z = Zeichenart;

struct Fall {
    Eingabe text;
    Feldart art;
    std::optional<Zeichenart> erwartet;
    char32_t zeichen = 0;
};

std::string sichtbar(const std::string& text) {
    std::string aus;
    for (unsigned char c : text) aus += c < 0x20 || c == 0x7F ? zeichenname(c) : std::string(1, static_cast<char>(c));
    return aus;
}

TEST(Zeichenpruefung, ErstesZeichenDasDieKonsoleDortNichtHaelt) {
    constexpr Feldart T = Feldart::Text;
    constexpr Feldart K = Feldart::Taste;
    constexpr Feldart D = Feldart::Datei;
    const Fall faelle[] = {
        {eingabe("Hallo Leute"), T, std::nullopt},
        {eingabe("Gr\xFC\xDF" "e ^1rot 100% a/b :-) 'x' \\ \xA0 \x80"), T, std::nullopt},
        {eingabe(""), T, std::nullopt},
        {eingabe("eins\r\nzwei"), T, Z::Steuerzeichen, '\r'},
        {eingabe("Bravo\n"), T, Z::Steuerzeichen, '\n'},
        {eingabe("a\tb"), T, Z::Steuerzeichen, '\t'},
        {eingabe(std::string("a\0b", 3)), T, Z::Steuerzeichen, 0},
        {eingabe("a\x1F"), T, Z::Steuerzeichen, 0x1F},
        {eingabe("a\x7F"), T, Z::Steuerzeichen, 0x7F},
        {eingabe("Bra\"vo"), T, Z::Anfuehrungszeichen, '"'},
        {eingabe("Hallo; Leute"), T, Z::Semikolon, ';'},
        {eingabe("http://clan.de"), T, Z::Kommentar, '/'},
        {eingabe("a;b\"c\n"), T, Z::Semikolon, ';'},
        {eingabe("a\"b;c"), T, Z::Anfuehrungszeichen, '"'},
        {{"", U'\x1F600'}, T, Z::Zeichensatz, U'\x1F600'},
        {{"Bra\"vo ", U'\x1F600'}, T, Z::Anfuehrungszeichen, '"'},  // the first in the text
        {{"Bravo ", U'\x1F600'}, T, Z::Zeichensatz, U'\x1F600'},
        // A key name stands only inside the quotes of its bind line.
        {eingabe(";"), K, std::nullopt},
        {eingabe("//"), K, std::nullopt},
        {eingabe(""), K, std::nullopt},
        {eingabe("\xFC"), K, std::nullopt},
        {eingabe("MOUSE1"), K, std::nullopt},
        {eingabe("k\"x"), K, Z::Anfuehrungszeichen, '"'},
        {eingabe("k\r\n"), K, Z::Steuerzeichen, '\r'},
        {eingabe("\x7F"), K, Z::Steuerzeichen, 0x7F},
        {{"", U'\x436'}, K, Z::Zeichensatz, U'\x436'},
        // A whole game file (the editor's) holds lines, quotes, semicolons and
        // comments as the player wrote them; only Windows-1252 limits it.
        {eingabe("bind k \"say a; b // c\"\r\nexec \"x.cfg\"\r\n\tset a 1\x7F"), D, std::nullopt},
        {eingabe(""), D, std::nullopt},
        {{"bind k \"say \";\r\n", U'\x263A'}, D, Z::Zeichensatz, U'\x263A'},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(sichtbar(fall.text.bytes) + (fall.art == T ? " as text" : fall.art == K ? " as key" : " as file"));
        const auto fehler = Zeichenpruefung(fall.text, fall.art);
        ASSERT_EQ(fehler.has_value(), fall.erwartet.has_value());
        if (!fehler) continue;
        EXPECT_EQ(fehler->art, *fall.erwartet);
        EXPECT_EQ(fehler->zeichen, fall.zeichen);
    }
}

TEST(Zeichenpruefung, MeldungNenntFeldUndZeichenLesbar) {
    EXPECT_EQ(feldzeichenMeldung("Name 2", {Z::Steuerzeichen, '\n'}, "Deutsch.txt"),
              (Meldung{"Das Feld \x84Name 2\x93 enth\xE4lt einen Zeilenumbruch. Die Konsole des Spiels beendet oder "
                       "zerteilt dort die Zeile. Bitte \xE4ndere den Text; es wurde nichts geschrieben.",
                       "Zeichen nicht m\xF6glich", Symbol::Warnung, Knoepfe::OK}));
    EXPECT_EQ(feldzeichenMeldung("Chat line", {Z::Anfuehrungszeichen, '"'}, "Englisch.txt"),
              (Meldung{"The box \"Chat line\" holds a double quote (\"). The game's console ends the quoted text "
                       "there. Please change the text; nothing was written.",
                       "Character not possible", Symbol::Warnung, Knoepfe::OK}));

    const std::pair<Zeichenfehler, std::string> faelle[] = {
        {{Z::Steuerzeichen, '\r'}, "holds a line break. The game's console ends or splits the line there."},
        {{Z::Steuerzeichen, '\t'}, "holds a tab. "},
        {{Z::Steuerzeichen, 0x01}, "holds the control character U+0001. "},
        {{Z::Steuerzeichen, 0x7F}, "holds the control character U+007F. "},
        {{Z::Semikolon, ';'}, "holds a semicolon (;). The game's console starts a new command there."},
        {{Z::Kommentar, '/'}, "holds two slashes (//). The game's console skips the rest of the command"},
        {{Z::Zeichensatz, U'\x436'}, "holds the character U+0436. The game's files cannot store it."},
    };
    for (const auto& [fehler, teil] : faelle) {
        const Meldung meldung = feldzeichenMeldung("key", fehler, "Englisch.txt");
        EXPECT_NE(meldung.text.find("The box \"key\" " + teil), std::string::npos) << meldung.text;
    }
}

}  // namespace
