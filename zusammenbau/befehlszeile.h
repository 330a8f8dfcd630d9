#pragma once
// What the program does without a window: --help, and --binds [GAMEFOLDER],
// which prints what every key of the player's game runs at its start. Needs
// no display.
#include <optional>

// The exit code when the arguments ask for one of these; none for a window.
std::optional<int> Befehlszeile(int argc, char** argv);
