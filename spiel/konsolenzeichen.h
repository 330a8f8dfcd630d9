#pragma once
// What the game's console can hold in the place where a typed text is written,
// and the box that tells the player when a text holds what it cannot. Every
// text that reaches a game file is checked here, the editor's whole file too.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grund/cp1252.h"
#include "grund/meldung.h"

enum class Feldart {
    Taste,  // a key name: only inside the quotes of a bind line
    Text,   // a chat line: also run as commands when a key or vstr runs it
    Name,   // a player's name: as a chat line, and the game refuses a backslash in it
    Datei,  // a whole game file as the player wrote it (the editor's): its line breaks,
            // quotes and semicolons are the player's own; only Windows-1252 limits it
};

enum class Zeichenart {
    Zeichensatz,         // Windows-1252 cannot hold it
    Steuerzeichen,       // a byte below 0x20, or DEL: a line break ends the line, the others become blanks
    Anfuehrungszeichen,  // ends the quoted text; there is no escape for it
    Semikolon,           // starts the next command
    Kommentar,           // two slashes: the rest of the command becomes a comment
    Fremdzeichen,        // a byte above 127 in a chat line or name: the console reads it as a blank
    Sternkommentar,      // slash and star: a comment up to the next star and slash, across commands
    Rueckstrich,         // a backslash in a name: the game refuses the name
};

struct Zeichenfehler {
    Zeichenart art;
    char32_t zeichen;  // its code point; for two slashes or slash and star, the slash
};

// The first character of the text that the console cannot hold in a box of
// this kind; nothing when the whole text can be written there.
std::optional<Zeichenfehler> Zeichenpruefung(const Cp1252Umwandlung& text, Feldart art);

// The box naming the box (as the player knows it: the caption of its label) and
// the character, with what the console would make of it.
Meldung feldzeichenMeldung(std::string_view feld, const Zeichenfehler& fehler, std::string_view catalogdatei);

// The spelling that the game carries whole: every byte above 127 replaced by
// ASCII (\xE4 ae, \xF6 oe, \xFC ue, \xDF ss, a letter with a mark by the letter,
// a typographic quote or dash by its plain form), or left out where ASCII has
// nothing close.
std::string spielschreibweise(std::string_view bytes);

// The Yes/No box for a chat line or name that holds a character above ASCII:
// it names the character and offers the text in the spelling above.
Meldung schreibweisenFrage(std::string_view feld, const Zeichenfehler& fehler, Feldart art,
                           std::string_view schreibweise, std::string_view catalogdatei);

// The most characters the game keeps of a chat line (149) or a name (35); a
// key box has no limit of its own.
inline constexpr std::size_t kLaengsteChatzeile = 149;
inline constexpr std::size_t kLaengsterName = 35;
std::optional<std::size_t> laengengrenze(Feldart art);
// The box for a text longer than its box's limit, naming the limit.
Meldung laengenMeldung(std::string_view feld, std::size_t grenze, std::string_view catalogdatei);

// The longest line that the game reads whole from a file: it cuts a line at
// 1023 bytes and runs the rest as a command of its own.
inline constexpr std::size_t kLaengsteZeile = 1023;
// The length of the first line, without its line end, that the game would cut;
// nothing when it reads every line whole.
std::optional<std::size_t> zuLangeZeile(const std::vector<std::string>& zeilen);
// The box for such a line of the file.
Meldung zeilenlaengeMeldung(std::string_view datei, std::size_t laenge, std::string_view catalogdatei);
