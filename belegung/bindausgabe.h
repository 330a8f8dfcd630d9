#pragma once
// The game's picture of its keys as text, for players and their scripts: one
// line per key bound at the game's start, sorted by key. Each line holds
// exactly four fields, separated by tabs: the key as the game writes it in its
// config, the command as the game holds it, file:line where it was set, and
// "own" or "player". The text is UTF-8.
#include <string>
#include <string_view>

#include "belegung/belegungsstand.h"

// A text of the game's files (Windows-1252) as one field of that output:
// UTF-8, with a backslash written `\\`, a tab `\t`, CR `\r`, LF `\n`, and
// every other control byte (0x00 to 0x1F, 0x7F) and each byte that
// Windows-1252 leaves undefined `\xNN` (two lower-case hex digits). So no
// field holds a tab or a line end, and nothing in it acts on a terminal.
std::string Ausgabefeld(std::string_view cp1252);

std::string Bindausgabe(const Belegungsstand& stand);
