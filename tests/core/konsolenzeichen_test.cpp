// Which characters the game's console cannot hold in a chat line or name and
// in a key box, and the box that tells the player which box holds which one.
#include <gtest/gtest.h>

#include "scripts/eingabe.h"
#include "spiel/konsolenzeichen.h"
#include "meldungsvergleich.h"

namespace {

using Z = Zeichenart;

// One check case: the text, the kind of box it is checked as, the expected kind of refusal or
// nullopt for none, and the character that refusal must name; zeichen keeps 0 where nothing is
// expected and is then never compared.
struct Fall {
    Eingabe text;
    Feldart art;
    std::optional<Zeichenart> erwartet;
    char32_t zeichen = 0;
};

// Makes a text readable in the trace: each byte below 0x20 and the byte 0x7F is replaced by what
// zeichenname gives for it, and every other byte, those above 127 included, is copied as it is, so
// a case with a line break still prints on one line.
std::string sichtbar(const std::string& text) {
    std::string aus;
    for (unsigned char c : text) aus += c < 0x20 || c == 0x7F ? zeichenname(c) : std::string(1, static_cast<char>(c));
    return aus;
}

// Only the first refused character is reported: ";\xFF" as text yields the semicolon while "\xFF;"
// yields the byte above 127, and a code point held beside the bytes, as in the U+1F600 cases, is
// named only when no byte of the text is refused first.
TEST(Zeichenpruefung, ErstesZeichenDasDieKonsoleDortNichtHaelt) {
    // Short names keep the case table narrow: T is a chat text, N a name, K a key box and D a
    // whole file.
    constexpr Feldart T = Feldart::Text;
    constexpr Feldart N = Feldart::Name;
    constexpr Feldart K = Feldart::Taste;
    constexpr Feldart D = Feldart::Datei;
    const Fall faelle[] = {
        {eingabe("Hallo Leute"), T, std::nullopt},
        {eingabe("Gruesse ^1rot 100% a/b :-) 'x' \\ */ * / ~"), T, std::nullopt},
        {eingabe("Gruesse ^1rot 100% a/b :-) 'x' */ * / ~"), N, std::nullopt},
        {eingabe(""), T, std::nullopt},
        // Bytes above 127: the console reads them as blanks.
        {eingabe("Gr\xFC\xDF" "e"), T, Z::Fremdzeichen, 0xFC},
        {eingabe("J\xF6rg"), N, Z::Fremdzeichen, 0xF6},
        {eingabe("a\xA0"), T, Z::Fremdzeichen, 0xA0},
        {eingabe("\x80"), N, Z::Fremdzeichen, 0x20AC},  // the euro sign's code point
        {eingabe("\xFF;"), T, Z::Fremdzeichen, 0xFF},
        {eingabe(";\xFF"), T, Z::Semikolon, ';'},
        {{"J\xF6rg", U'\x1F600'}, N, Z::Fremdzeichen, 0xF6},
        // A comment of slash and star, and a backslash in a name.
        {eingabe("vorher /* mitte"), T, Z::Sternkommentar, '/'},
        {eingabe("Bra/*vo"), N, Z::Sternkommentar, '/'},
        {eingabe("Back\\slash"), N, Z::Rueckstrich, '\\'},
        {eingabe("a//b"), N, Z::Kommentar, '/'},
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
        {eingabe("/*"), K, std::nullopt},
        {eingabe("\\"), K, std::nullopt},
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
        SCOPED_TRACE(sichtbar(fall.text.bytes) + (fall.art == T   ? " as text"
                                                  : fall.art == N ? " as name"
                                                  : fall.art == K ? " as key"
                                                                  : " as file"));
        const auto fehler = Zeichenpruefung(fall.text, fall.art);
        // ASSERT_EQ inside the loop ends the whole test at the first case whose presence of a
        // refusal differs, so later cases go unchecked in that run.
        ASSERT_EQ(fehler.has_value(), fall.erwartet.has_value());
        if (!fehler) continue;
        EXPECT_EQ(fehler->art, *fall.erwartet);
        EXPECT_EQ(fehler->zeichen, fall.zeichen);
    }
}

// Checks the whole box in both languages, chosen by the catalog file name passed last, then the
// sentence each kind of refusal puts right after the box name.
TEST(Zeichenpruefung, MeldungNenntFeldUndZeichenLesbar) {
    // A line break in German gives the full text with its consequence, that the rest would run as
    // a command of its own; symbol Warnung and a single OK button.
    EXPECT_EQ(feldzeichenMeldung("Name 2", {Z::Steuerzeichen, '\n'}, "Deutsch.txt"),
              (Meldung{"Das Feld \x84Name 2\x93 enth\xE4lt einen Zeilenumbruch. Dort endet die Zeile in der Datei des "
                       "Spiels, und der Rest liefe als eigener Befehl. Bitte \xE4ndere den Text; es wurde nichts "
                       "geschrieben.",
                       "Zeichen nicht m\xF6glich", Symbol::Warnung, Knoepfe::OK}));
    EXPECT_EQ(feldzeichenMeldung("Chat line", {Z::Anfuehrungszeichen, '"'}, "Englisch.txt"),
              (Meldung{"The box \"Chat line\" holds a double quote (\"). The game's console ends the quoted text "
                       "there. Please change the text; nothing was written.",
                       "Character not possible", Symbol::Warnung, Knoepfe::OK}));

    // Each part is only the start of the sentence after the box name and is looked up with find,
    // so the rest may go on; '\r' and '\n' share the line-break wording, and 0x01, 0x7F and U+0436
    // are named as U+ with four hex digits.
    const std::pair<Zeichenfehler, std::string> faelle[] = {
        {{Z::Steuerzeichen, '\r'}, "holds a line break. The line in the game's file ends there, and the rest"},
        {{Z::Steuerzeichen, '\t'}, "holds a tab. The game's console reads it as a blank."},
        {{Z::Steuerzeichen, 0x01}, "holds the control character U+0001. The game's console reads it as a blank."},
        {{Z::Steuerzeichen, 0x7F}, "holds the control character U+007F. It is not a printable character."},
        {{Z::Fremdzeichen, 0xFC}, "holds the character \"\xFC\" (U+00FC). The game's console reads it as a blank."},
        {{Z::Sternkommentar, '/'}, "holds a slash and a star (/*). The game's console starts a comment there that"},
        {{Z::Rueckstrich, '\\'}, "holds a backslash (\\). The game refuses a name that holds it."},
        {{Z::Semikolon, ';'}, "holds a semicolon (;). The game's console starts a new command there."},
        {{Z::Kommentar, '/'}, "holds two slashes (//). The game's console skips the rest of the command"},
        {{Z::Zeichensatz, U'\x436'}, "holds the character U+0436. The game's files cannot store it."},
    };
    for (const auto& [fehler, teil] : faelle) {
        const Meldung meldung = feldzeichenMeldung("key", fehler, "Englisch.txt");
        // The prefix with the quoted box name pins each part directly after the name, not anywhere
        // in the text.
        EXPECT_NE(meldung.text.find("The box \"key\" " + teil), std::string::npos) << meldung.text;
    }
}

// Each byte above 127 has an ASCII spelling, or none; no spelling brings in
// what a chat line or name refuses.
TEST(Zeichenpruefung, SchreibweiseDesSpiels) {
    EXPECT_EQ(spielschreibweise("Gr\xFC\xDF" "e \xE4\xF6\xFC \xC4\xD6\xDC \xDF"), "Gruesse aeoeue AeOeUe ss");
    EXPECT_EQ(spielschreibweise("Fran\xE7ois \xC9l\xE8ve \xD8re \x8A\x9E \x9C\xC6"), "Francois Eleve Ore Sz oeAE");
    EXPECT_EQ(spielschreibweise("\x84z\x93 \x91z\x92 a\x96" "b\x97" "c\x85 5\x80"), "'z' 'z' a-b-c... 5EUR");
    EXPECT_EQ(spielschreibweise("a\xA0" "b\xA7\xB0\x88\x86" "c"), "a bc");  // no close letter: left out
    // ASCII passes unchanged, semicolon and quotes too: spielschreibweise only replaces bytes
    // above 127, and refusing the rest is left to Zeichenpruefung.
    EXPECT_EQ(spielschreibweise("plain ASCII; \"kept\""), "plain ASCII; \"kept\"");
    // Each byte above 127 alone: its spelling between two letters must pass as a name, and a
    // non-empty spelling must also pass between slashes, so a spelling that starts or ends in '/'
    // or '*' would form a comment with them and fail.
    for (int b = 0x80; b < 0x100; ++b) {
        const std::string schreibweise = spielschreibweise(std::string(1, static_cast<char>(b)));
        SCOPED_TRACE(b);
        EXPECT_FALSE(Zeichenpruefung(eingabe("a" + schreibweise + "b"), Feldart::Name));
        if (!schreibweise.empty()) {
            EXPECT_FALSE(Zeichenpruefung(eingabe("/" + schreibweise + "/"), Feldart::Name));
        }
        // No spelling brings in '^', the sign the name script's echo lines put before a digit as
        // in ^3 and ^1.
        EXPECT_EQ(schreibweise.find('^'), std::string::npos);
    }
}

TEST(Zeichenpruefung, GrenzenUndIhreMeldungen) {
    // A key box has no length limit, shown by nullopt rather than a number.
    EXPECT_EQ(laengengrenze(Feldart::Text), 149u);
    EXPECT_EQ(laengengrenze(Feldart::Name), 35u);
    EXPECT_EQ(laengengrenze(Feldart::Taste), std::nullopt);
    EXPECT_EQ(laengenMeldung("Chat line", 149, "Englisch.txt"),
              (Meldung{"The box \"Chat line\" takes at most 149 characters; the game carries no more. A longer text "
                       "is neither taken nor written.",
                       "Text too long", Symbol::Warnung, Knoepfe::OK}));
    // 1023 bytes is the longest line that passes; with lines of 1024 and 2000 bytes the result is
    // 1024, the length of the first line too long, not the longest.
    EXPECT_EQ(zuLangeZeile({"kurz", std::string(1023, 'x')}), std::nullopt);
    EXPECT_EQ(zuLangeZeile({"kurz", std::string(1024, 'x'), std::string(2000, 'x')}), 1024u);
    EXPECT_EQ(zeilenlaengeMeldung("wolfconfig_mp.cfg", 1024, "Englisch.txt").text,
              "A line for the file wolfconfig_mp.cfg would be 1024 bytes long. The game reads only 1023 bytes of a "
              "line and runs the rest as a command of its own. Please shorten the entries; nothing was written.");
    // Unlike the warnings this is a question, symbol Frage with Yes and No, naming the offered
    // spelling; an empty line, \r\n\r\n, parts the problem from the question.
    EXPECT_EQ(schreibweisenFrage("name 1", {Z::Fremdzeichen, 0xF6}, Feldart::Name, "Joerg", "Englisch.txt"),
              (Meldung{"The box \"name 1\" holds the character \"\xF6\" (U+00F6). The game drops characters outside "
                       "ASCII from a name.\r\n\r\nWrite \"Joerg\" instead? Yes puts this spelling into the box and "
                       "writes the script; No keeps the text as it is and writes nothing.",
                       "Character not possible", Symbol::Frage, Knoepfe::JaNein}));
}

}  // namespace
