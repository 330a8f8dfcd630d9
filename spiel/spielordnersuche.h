#pragma once
// Where the game keeps its main folder on this machine: the open-source port's
// folders in the home folder, every Steam library, Wine and Proton prefixes,
// and on Windows the Documents folder, the folders the registry names and
// Program Files. The folders found come best first: those that already hold
// the game's configuration or an autoexec.cfg before the others. Each folder
// comes once, however many ways lead to it.
#include <filesystem>
#include <vector>

#include "spiel/suchorte.h"

std::vector<std::filesystem::path> Spielordnersuche(const Suchorte& orte);
