#pragma once
// The game directory that a choice in the directory window gives: the folder
// of the selected file, ending in the separator, but only for a file named
// exactly "autoexec.cfg".
#include <optional>
#include <string>
#include <string_view>

std::optional<std::string> Spielpfadwahl(std::string_view verzeichnis, std::optional<std::string_view> auswahl);

// The first control character (a line break, say) of a folder's path: the
// settings file keeps the game directory on one line and could not give such a
// path back, so the folder is refused at the choice. None for a path without one.
std::optional<char32_t> steuerzeichenImPfad(std::string_view verzeichnis);
