#pragma once
// The game's own key numbers and names, as its console reads and writes them:
// what `bind NAME` binds, and the name under which the game writes a key into
// its config. Both games number their keys alike (ASCII keys by their
// character, the named keys from 128 on); the port knows more names.
#include <optional>
#include <string>
#include <string_view>

#include "programm/spielart.h"

// Esc: the game keeps it for its menu, a bind on it never runs.
inline constexpr int kSpieltasteEsc = 27;

// The number of key numbers the engines know.
inline constexpr int kSpieltasten = 512;

// The key a name stands for in the game, as `bind` reads it: one character is
// that character's key (letters lower-cased), "0xNN" the key numbered NN (hex),
// anything else a name of the game's table, in any letter case. None for a name
// the game refuses. A one-byte name above 127 is no key of the original game
// (it binds nothing that a key ever runs); the port takes the byte's value.
std::optional<int> Spieltaste(Spielart art, std::string_view name);

// The name under which the game writes the key into its config: a printable
// character bare, ';' as SEMICOLON, other keys by their table name, else 0xNN.
std::string Spieltastenname(Spielart art, int taste);
