#include "grund/ersetzung.h"

#include <cerrno>
#include <system_error>

#include "grund/dateischutz.h"
#include "grund/dateitausch.h"

namespace fs = std::filesystem;

fs::path linkziel(const fs::path& pfad) {
    std::error_code ec;
    if (!fs::is_symlink(pfad, ec)) return pfad;
    const fs::path aufgeloest = fs::weakly_canonical(pfad, ec);
    return ec ? pfad : aufgeloest;
}

Ersetzungssatz::~Ersetzungssatz() {
    std::error_code ec;
    for (const Ersatz& ersatz : ersaetze_)
        if (!ersatz.neu.empty()) fs::remove(ersatz.neu, ec);
}

std::optional<Dateifehler> Ersetzungssatz::vorbereiten(const Dateipfad& pfad, std::string_view bytes) {
    const fs::path ziel = linkziel(pfad.nativ());
    std::error_code ec;
    const fs::file_status stand = fs::status(ziel, ec);
    if (fs::is_directory(stand)) return dateifehler(pfad.name(), EISDIR);
    if (fs::exists(stand) && !fs::is_regular_file(stand)) return Dateifehler{pfad.name(), std::string(kKeineDatei)};
    if (const int schutz = schreibschutz(ziel)) return dateifehler(pfad.name(), schutz);

    Neuanlage neu = neueDateiDaneben(ziel, bytes);
    if (neu.fehler) return dateifehler(pfad.name(), neu.fehler);
    ersaetze_.push_back({pfad.name(), ziel, std::move(neu.name), {}});
    return std::nullopt;
}

std::optional<Dateifehler> Ersetzungssatz::einsetzen() {
    std::error_code ec;
    for (std::size_t i = 0; i < ersaetze_.size(); ++i) {
        Ersatz& ersatz = ersaetze_[i];
        // The last file needs no way back: nothing can fail after it.
        if (i + 1 < ersaetze_.size()) ersatz.alt = zufallsnameDaneben(ersatz.ziel);
        if (const int fehler = tauschen(ersatz.neu, ersatz.ziel, ersatz.alt)) {
            zuruecknehmen(i);
            return dateifehler(ersatz.name, fehler);
        }
        ersatz.neu.clear();
    }
    for (const Ersatz& ersatz : ersaetze_)
        if (!ersatz.alt.empty()) fs::remove(ersatz.alt, ec);
    return std::nullopt;
}

void Ersetzungssatz::zuruecknehmen(std::size_t anzahl) {
    std::error_code ec;
    for (std::size_t i = anzahl; i-- > 0;) {
        const Ersatz& ersatz = ersaetze_[i];
        if (fs::exists(fs::symlink_status(ersatz.alt, ec)))
            verschieben(ersatz.alt, ersatz.ziel);
        else
            fs::remove(ersatz.ziel, ec);  // it did not exist before
    }
}
