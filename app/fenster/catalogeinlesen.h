#pragma once
// Loads the active catalog into the state. When it cannot be read the player
// gets the fixed English error and the program ends at once.
struct Umgebung;

void Catalogeinlesen(Umgebung& umgebung);
