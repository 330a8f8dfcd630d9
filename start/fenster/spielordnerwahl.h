#pragma once
// The game folder as the player shows it to the program in the directory
// window (the search, the autoexec offer and the checks included), at the
// first run and from the settings window alike, and the in-game layout that
// goes with a game folder.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct Umgebung;

// Shows the directory window modally. The chosen game folder, ending in the
// path separator, or nothing when the player cancelled or closed the window.
// The state's game folder is left as it was either way.
std::optional<std::string> Spielordnerwaehlen(Umgebung& umgebung);

// The same from the settings window: the directory window opens at the game
// folder `aktuell` and writes nothing. A folder of the game without
// autoexec.cfg is chosen once the player agrees that one be made; the
// settings window makes it on OK (Spielordneruebernehmen, spiel/spielordnerwechsel).
std::optional<std::string> Spielordnerwechseln(Umgebung& umgebung, const std::string& aktuell);

// The in-game layout value (the game that names the keys, see programm/spielart.h)
// for a game folder, as the first run sets it and a change of the game folder
// sets it again: the game found in the folder, else the desktop's layout.
std::int16_t Spieltastatur(Umgebung& umgebung, std::string_view spielpfad);
