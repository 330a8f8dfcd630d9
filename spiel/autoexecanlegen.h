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
// it as Autoexecerstellen does. The game directory when the file is there
// now; nothing when the player declined or the write failed.
std::optional<std::string> Autoexecanlegen(Meldungsgeber& melder, std::string_view ordner,
                                           std::string_view catalogdatei);

// Only the question: the game directory (the folder with its separator) when
// the player wants autoexec.cfg made there, nothing when not.
std::optional<std::string> Autoexecfrage(Meldungsgeber& melder, std::string_view ordner,
                                         std::string_view catalogdatei);

// Creates an empty autoexec.cfg in the game directory; a file there already
// is left as it is. A failed write is reported in the error box: false.
bool Autoexecerstellen(Meldungsgeber& melder, std::string_view spielpfad, std::string_view catalogdatei);
