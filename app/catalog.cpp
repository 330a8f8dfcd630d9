/*
 * Picks the catalog language by file name, builds the catalog's path and reads its lines into a
 * fixed-size array.
 */
#include "app/catalog.h"

#include <algorithm>

#include "grund/pfad.h"
#include "grund/textdatei.h"

// Compares ASCII letters without regard to case; the lengths must be equal too.
bool deutscherCatalog(std::string_view catalogdatei) {
    const auto kleinbuchstabe = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(catalogdatei, kCatalogDeutsch,
                              [&](char a, char b) { return kleinbuchstabe(a) == kleinbuchstabe(b); });
}

// Every name that is not the German catalog counts as English, an empty name included.
std::string_view catalogsprache(std::string_view catalogdatei) { return deutscherCatalog(catalogdatei) ? "de" : "en"; }

std::filesystem::path catalogpfad(const std::filesystem::path& programmordner, std::string_view catalogdatei) {
    return programmdatei(programmdatei(programmordner, kCatalogordner), catalogdatei);
}

// Fails if the file has more than kCatalogZeilen lines or a line longer than
// kLaengsteCatalogzeile. A shorter file leaves the later entries as they were.
bool catalogLesen(const Dateipfad& pfad, std::array<std::string, kCatalogZeilen>& catalog) {
    Lesedatei datei(pfad);
    if (!datei.offen()) return false;
    std::size_t i = 0;
    while (!datei.amEnde()) {
        if (i >= catalog.size()) return false;
        auto zeile = datei.Zeilelesen(kLaengsteCatalogzeile);
        if (!zeile) return false;
        catalog[i++] = std::move(*zeile);
    }
    // Lines read before a read error stay in the array, but the result is false.
    return !datei.fehlerhaft();
}
