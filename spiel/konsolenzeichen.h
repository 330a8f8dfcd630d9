#pragma once
// What the game's console can hold in the place where a typed text is written,
// and the box that tells the player when a text holds what it cannot. Every
// text that reaches a game file is checked here, the editor's whole file too.
#include <optional>
#include <string_view>

#include "grund/cp1252.h"
#include "grund/meldung.h"

enum class Feldart {
    Taste,  // a key name: only inside the quotes of a bind line
    Text,   // a chat line or a name: also run as commands when a key or vstr runs it
    Datei,  // a whole game file as the player wrote it (the editor's): its line breaks,
            // quotes and semicolons are the player's own; only Windows-1252 limits it
};

enum class Zeichenart {
    Zeichensatz,         // Windows-1252 cannot hold it
    Steuerzeichen,       // a byte below 0x20, or DEL: ends or splits the line
    Anfuehrungszeichen,  // ends the quoted text; there is no escape for it
    Semikolon,           // starts the next command
    Kommentar,           // two slashes: the rest of the command becomes a comment
};

struct Zeichenfehler {
    Zeichenart art;
    char32_t zeichen;  // for two slashes, the slash
};

// The first character of the text that the console cannot hold in a box of
// this kind; nothing when the whole text can be written there.
std::optional<Zeichenfehler> Zeichenpruefung(const Cp1252Umwandlung& text, Feldart art);

// The box naming the box (as the player knows it: the caption of its label) and
// the character, with what the console would make of it.
Meldung feldzeichenMeldung(std::string_view feld, const Zeichenfehler& fehler, std::string_view catalogdatei);
