#pragma once
// Making the program's own folders.
#include <filesystem>

// Makes the folder and every missing folder above it. Run as root in a
// player's folder (through sudo, say), each folder made takes the owner and
// group of the folder it was made in, as the program's files do, so that the
// player's own later runs may still use it. The errno, or 0.
int ordnerAnlegen(const std::filesystem::path& ordner);
