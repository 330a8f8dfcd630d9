#pragma once
// What the program keeps while it runs: the game folder and its in-game
// layout, the catalog and where the settings lie. The windows read it; the
// start, the first run and the settings window set it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

inline constexpr std::size_t kCatalogZeilen = 91;

// "nichts" means "not set": no key in a key box, no game directory. Always compared exactly.
inline constexpr std::string_view kNichts = "nichts";

struct Programmzustand {
    std::string Spielpfad;   // game directory ending in the path separator, or "nichts"
    std::int16_t Tastatur = 0;  // in-game layout: 0 German, 1 English
    std::array<std::string, kCatalogZeilen> Catalog;  // Windows-1252 texts
    std::string Catalogdatei;   // "Deutsch.txt" or "Englisch.txt"
    std::filesystem::path Einstellungsordner;  // where the settings and the record of the program's binds lie
};
