#pragma once
// Which game a game folder belongs to, as far as it decides the key names:
// the open-source port, or the original game with the key table its language
// setting chooses. The first run sets the in-game layout from it, and so does
// every other place where the player picks a game folder.
#include <string_view>

#include "programm/spielart.h"
#include "spiel/suchorte.h"

// spielpfad: the game folder in Windows-1252, ending in the separator.
//  1. The port: the folder is one of the port's home folders (~/.wolf/main,
//     $XDG_DATA_HOME/iortcw/main), or a port program (iowolfmp.*) lies in the
//     folder that holds it.
//  2. Otherwise the last "seta cl_language N" line of its wolfconfig_mp.cfg
//     names the original game's table.
//  3. Without either, the desktop's keyboard layout decides, as Tastaturvorgabe
//     reads it: the German table for a German layout, else the English one.
Spielart Spielartermitteln(std::string_view spielpfad, const Suchorte& orte, std::string_view desktoplayout);
