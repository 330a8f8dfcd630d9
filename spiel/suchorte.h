#pragma once
// The places on this machine from which the search for the game's main folder
// starts. systemSuchorte() takes them from the system; a test gives folders of
// its own that stand for a home folder, Steam libraries and Wine prefixes.
#include <filesystem>
#include <vector>

struct Suchorte {
    std::filesystem::path heim;      // the player's home folder; empty: none
    std::filesystem::path xdgDaten;  // $XDG_DATA_HOME; empty: heim/.local/share
    // Where absolute paths from Steam's library list are read: "/" on the
    // machine, the fixture in a test; empty: as they stand (Windows).
    std::filesystem::path wurzel;
    // Windows: the player's Documents folder, the Program Files folders, the
    // system drive, the game folders the registry names (the game's setup,
    // Steam's entry of the game) and Steam's own folder.
    std::filesystem::path dokumente;
    std::vector<std::filesystem::path> programmordner;
    std::filesystem::path laufwerk;
    std::vector<std::filesystem::path> installiert;
    std::vector<std::filesystem::path> steam;
};

Suchorte systemSuchorte();
