#pragma once
// The game's picture of its keys as text, for players and their scripts: one
// line per key bound at the game's start, sorted by key. Each line holds the
// key as the game writes it in its config, a tab, the command exactly as the
// game holds it, a tab, file:line where it was set, a tab, and "own" or "player".
#include <string>

#include "belegung/belegungsstand.h"

std::string Bindausgabe(const Belegungsstand& stand);
