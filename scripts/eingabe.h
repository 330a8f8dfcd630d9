#pragma once
// A text the player typed (key box, chat line, name), as the game's files
// will hold it: Windows-1252 bytes, or the first character they cannot hold.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "grund/cp1252.h"
#include "programm/programmzustand.h"
#include "grund/meldung.h"
#include "spiel/konsolenzeichen.h"

using Eingabe = Cp1252Umwandlung;

// A text that is Windows-1252 already.
Eingabe eingabe(std::string_view bytes);

// A key box's text, and the question about the game's bind of a key that the
// player answered Yes when he last captured a key into the box: at OK that
// very question is not asked again. None where no capture asked one.
struct Tasteneingabe {
    Tasteneingabe(Eingabe text, std::optional<std::string> behalten = std::nullopt)
        : text(std::move(text)), behalten(std::move(behalten)) {}
    Eingabe text;
    std::optional<std::string> behalten;
};

// Exactly "nichts": no key set.
bool istNichts(const Eingabe& text);
// No character at all; a text of blanks is not empty.
bool istLeer(const Eingabe& text);

// A box whose text is about to be written.
struct Feld {
    const Eingabe* text;
    Feldart art;
    std::string name;  // as the player knows the box, Windows-1252
    std::optional<std::string> behalten = std::nullopt;  // a key box's, as in Tasteneingabe
};

// Shows the box naming the first box, in order, whose text holds a character
// that the game's console cannot hold where it goes, and that character, or
// whose text is longer than the game carries. True when every text can be
// written.
bool schreibbar(Meldungsgeber& melder, std::string_view catalogdatei, const std::vector<Feld>& felder);

// The same for a script's boxes: a key box must also name a key that the
// player's game knows, as a captured key does; else the box names it.
bool schreibbar(Meldungsgeber& melder, const Programmzustand& zustand, const std::vector<Feld>& felder);

// A chat line or a name (art Text or Name): as schreibbar, but where the first
// character the game cannot carry lies above ASCII, the box offers the text in
// the spelling that the game carries. Yes puts that spelling into `text` and
// goes on with it; No leaves the text and refuses.
bool textSchreibbar(Meldungsgeber& melder, std::string_view catalogdatei, Eingabe& text, Feldart art,
                    const std::string& name);
