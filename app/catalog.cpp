#include "app/catalog.h"

#include "app/pfad.h"
#include "app/textdatei.h"

std::filesystem::path catalogpfad(const std::filesystem::path& programmordner, std::string_view catalogdatei) {
    return programmdatei(programmdatei(programmordner, kCatalogordner), catalogdatei);
}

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
    return !datei.fehlerhaft();
}
