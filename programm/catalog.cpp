/*
 * Decides a catalog's language from its file name, builds its path in the catalogs folder and
 * reads it one line per text. The file is read into a local array, and the caller's texts are
 * replaced only after all 91 lines have come in without a read error.
 */
#include "programm/catalog.h"


#include "grund/buchstaben.h"
#include "grund/pfad.h"
#include "grund/textdatei.h"

bool deutscherCatalog(std::string_view catalogdatei) { return gleichOhneGross(catalogdatei, kCatalogDeutsch); }

std::string_view catalogsprache(std::string_view catalogdatei) { return deutscherCatalog(catalogdatei) ? "de" : "en"; }

std::filesystem::path catalogpfad(const std::filesystem::path& programmordner, std::string_view catalogdatei) {
    return programmdatei(programmdatei(programmordner, kCatalogordner), catalogdatei);
}

bool catalogLesen(const Dateipfad& pfad, std::array<std::string, kCatalogZeilen>& catalog) {
    Lesedatei datei(pfad);
    if (!datei.offen()) return false;
    // Read aside: a file that is no catalog leaves the texts as they were.
    std::array<std::string, kCatalogZeilen> gelesen;
    std::size_t i = 0;
    while (!datei.amEnde()) {
        // A 92nd line is refused before it is read, so a file with extra lines fails instead of
        // writing past the array.
        if (i >= gelesen.size()) return false;
        auto zeile = datei.Zeilelesen(kLaengsteCatalogzeile);
        if (!zeile) return false;
        gelesen[i++] = std::move(*zeile);
    }
    if (datei.fehlerhaft() || i != gelesen.size()) return false;
    catalog = std::move(gelesen);
    return true;
}
