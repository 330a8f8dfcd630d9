#pragma once
// The first run after the language choice: the player shows the program the
// game directory, the in-game layout follows the game found there, the
// settings file is written and the directory prepared.
// Without a chosen directory the program ends.
struct Umgebung;

void Ersteinrichtung(Umgebung& umgebung);
