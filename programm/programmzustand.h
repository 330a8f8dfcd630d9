#pragma once
// The one program-wide record. Every window reads and writes it directly.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

inline constexpr std::size_t kCatalogZeilen = 91;

// "nichts" means "not set": no key, no game directory. Always compared exactly.
inline constexpr std::string_view kNichts = "nichts";

struct Programmzustand {
    std::string Spielpfad;   // game directory ending in the path separator, or "nichts"
    std::string Taste;       // last captured game key name
    std::int16_t Tastatur = 0;  // in-game layout: 0 German, 1 English
    std::array<std::string, kCatalogZeilen> Catalog;  // Windows-1252 texts
    std::string Catalogdatei;   // "Deutsch.txt" or "Englisch.txt"
    std::filesystem::path Einstellungsordner;  // where the settings and the record of the program's binds lie
};
