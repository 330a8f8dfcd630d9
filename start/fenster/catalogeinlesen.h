#pragma once
// Loads the active catalog into the state and sets the desktop's own texts to
// its language. When it cannot be read the player gets the fixed English
// error and the program ends at once.
struct Umgebung;

void Catalogeinlesen(Umgebung& umgebung);
