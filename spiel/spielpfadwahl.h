#pragma once
// The game directory that a choice in the directory window gives: the folder
// of the selected file, ending in the separator, but only for a file named
// exactly "autoexec.cfg".
#include <optional>
#include <string>
#include <string_view>

std::optional<std::string> Spielpfadwahl(std::string_view verzeichnis, std::optional<std::string_view> auswahl);
