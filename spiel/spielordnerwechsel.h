#pragma once
// A game directory chosen in the settings window, taken over on OK: it gets
// the empty autoexec.cfg that the player agreed to at the choice when it has
// none, then the preparation with its notices. Until then nothing is written
// into it.
#include <filesystem>

#include "programm/programmzustand.h"
#include "grund/meldung.h"

// False, with the error box shown, when autoexec.cfg could not be made: then
// nothing was written.
bool Spielordneruebernehmen(const Programmzustand& zustand, const std::filesystem::path& programmordner,
                            Meldungsgeber& meldungen);
