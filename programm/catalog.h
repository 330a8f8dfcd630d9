#pragma once
// The message catalog: 91 numbered Windows-1252 texts, one per line of a file
// in the catalogs folder beside the program.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "grund/pfad.h"
#include "programm/programmzustand.h"

inline constexpr std::string_view kCatalogordner = "catalogs";
inline constexpr std::string_view kCatalogDeutsch = "Deutsch.txt";
inline constexpr std::string_view kCatalogEnglisch = "Englisch.txt";

// The fixed English texts shown when a catalog cannot be loaded.
inline constexpr std::string_view kCatalogFehlerText = "Error on reading the Catalog-File";
inline constexpr std::string_view kCatalogFehlerTitel = "Error reading File";

// The one rule for the language of the program's texts: the German catalog
// (its name compared without regard to case, as Windows finds the file) is
// German, every other catalog English. The desktop's own texts and the extra
// texts follow it.
bool deutscherCatalog(std::string_view catalogdatei);

// The language of a catalog file as the desktop's own texts name it: "de" or "en".
std::string_view catalogsprache(std::string_view catalogdatei);

std::filesystem::path catalogpfad(const std::filesystem::path& programmordner, std::string_view catalogdatei);

// No text of a catalog is longer; a longer line means the file is no catalog.
inline constexpr std::size_t kLaengsteCatalogzeile = 64 * 1024;

// Reads the catalog file, one text per line. False, with the texts left as
// they were, when the file cannot be read, does not have its 91 lines (an
// empty or cut-off file would leave buttons blank) or has a line longer than
// kLaengsteCatalogzeile.
bool catalogLesen(const Dateipfad& pfad, std::array<std::string, kCatalogZeilen>& catalog);
