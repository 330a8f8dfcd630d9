#pragma once
// A fresh game install has no autoexec.cfg. When the folder chosen in the
// directory window is one the game uses (it holds the game's configuration or
// its .pk3 archives) but has none, the program offers to create an empty one.
#include <optional>
#include <string>
#include <string_view>

#include "grund/meldung.h"

// The folder holds wolfconfig_mp.cfg or a .pk3 file, whatever their letter
// case, and no file named exactly autoexec.cfg.
bool Spielordnerohneautoexec(std::string_view ordner);

// Asks whether to create an empty autoexec.cfg in the folder; on Yes creates
// it (a file that appeared meanwhile is left as it is). The game directory
// when the file is there now; nothing when the player declined or the write
// failed, which the error box then reports.
std::optional<std::string> Autoexecanlegen(Meldungsgeber& melder, std::string_view ordner,
                                           std::string_view catalogdatei);
