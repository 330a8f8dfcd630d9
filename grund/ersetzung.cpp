#include "grund/ersetzung.h"

#include <cerrno>
#include <system_error>

#include "grund/dateischutz.h"
#include "grund/dateitausch.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

std::optional<fs::path> linkziel(const fs::path& pfad) {
    std::error_code ec;
    fs::path ziel = pfad;
    // Link by link, as the system follows them; a circle ends with no file.
    for (int schritt = 0; schritt < 40; ++schritt) {
        if (!fs::is_symlink(ziel, ec)) return ziel;
#ifndef _WIN32
        struct stat link {}, datei {};
        if (::lstat(ziel.c_str(), &link) != 0 || ::stat(ziel.c_str(), &datei) != 0 || link.st_uid != datei.st_uid)
            return std::nullopt;
#endif
        const fs::path weiter = fs::read_symlink(ziel, ec);
        if (ec) return std::nullopt;
        ziel = (ziel.parent_path() / weiter).lexically_normal();
    }
    return std::nullopt;
}

Ersetzungssatz::~Ersetzungssatz() {
    // What was not put in place goes, and so does a copy of an old text that
    // was not written over.
    std::error_code ec;
    for (const Ersatz& ersatz : ersaetze_) {
        if (!ersatz.neu.empty()) fs::remove(ersatz.neu, ec);
        if (ersatz.vorOrt && !ersatz.alt.empty()) fs::remove(ersatz.alt, ec);
    }
}

std::optional<Dateifehler> Ersetzungssatz::vorbereiten(const Dateipfad& pfad, std::string_view bytes) {
    const auto gefolgt = linkziel(pfad.nativ());
    if (!gefolgt) return Dateifehler{pfad.name(), std::string(kFremderLink)};
    const fs::path& ziel = *gefolgt;
    std::error_code ec;
    const fs::file_status stand = fs::status(ziel, ec);
    if (fs::is_directory(stand)) return dateifehler(pfad.name(), EISDIR);
    if (fs::exists(stand) && !fs::is_regular_file(stand)) return Dateifehler{pfad.name(), std::string(kKeineDatei)};
    if (const int schutz = schreibschutz(ziel)) return dateifehler(pfad.name(), schutz);

#ifndef _WIN32
    // A file with several names keeps them all: it is written in place, and
    // its old text waits beside it, with its rights, until all are done.
    if (fs::hard_link_count(ziel, ec) > 1 && !ec) {
        Ersatz ersatz{pfad.name(), ziel, {}, {}, true, std::string(bytes)};
        if (const int fehler = liesGanz(ziel, ersatz.altInhalt)) return dateifehler(pfad.name(), fehler);
        Neuanlage kopie = neueDateiDaneben(ziel, ersatz.altInhalt);
        if (kopie.fehler) return dateifehler(pfad.name(), kopie.fehler);
        ersatz.alt = std::move(kopie.name);
        ersaetze_.push_back(std::move(ersatz));
        return std::nullopt;
    }
#endif

    Neuanlage neu = neueDateiDaneben(ziel, bytes);
    if (neu.fehler) return dateifehler(pfad.name(), neu.fehler);
    ersaetze_.push_back({pfad.name(), ziel, std::move(neu.name), {}});
    return std::nullopt;
}

std::optional<Dateifehler> Ersetzungssatz::einsetzen() {
    std::error_code ec;
    for (std::size_t i = 0; i < ersaetze_.size(); ++i) {
        Ersatz& ersatz = ersaetze_[i];
        int fehler = 0;
        if (ersatz.vorOrt) {
#ifndef _WIN32
            fehler = schreibeVorOrt(ersatz.ziel, ersatz.inhalt);
#endif
        } else {
            // The last file needs no way back: nothing can fail after it.
            if (i + 1 < ersaetze_.size()) ersatz.alt = zufallsnameDaneben(ersatz.ziel);
            fehler = tauschen(ersatz.neu, ersatz.ziel, ersatz.alt);
        }
        if (fehler) {
            Dateifehler meldung = dateifehler(ersatz.name, fehler);
            // A file written in place but not to its end gets its old text back first.
            zuruecknehmen(i + (ersatz.vorOrt ? 1 : 0), meldung);
            return meldung;
        }
        ersatz.neu.clear();
    }
    for (Ersatz& ersatz : ersaetze_)
        if (!ersatz.alt.empty()) {
            fs::remove(ersatz.alt, ec);
            ersatz.alt.clear();
        }
    return std::nullopt;
}

void Ersetzungssatz::zuruecknehmen(std::size_t anzahl, Dateifehler& fehler) {
    std::error_code ec;
    for (std::size_t i = anzahl; i-- > 0;) {
        Ersatz& ersatz = ersaetze_[i];
        int zurueck = 0;
        if (ersatz.vorOrt) {
#ifndef _WIN32
            // An old text that does not fit again leaves the new one whole.
            zurueck = schreibeVorOrt(ersatz.ziel, ersatz.altInhalt);
            if (zurueck) (void)schreibeVorOrt(ersatz.ziel, ersatz.inhalt);
#endif
        } else if (fs::exists(fs::symlink_status(ersatz.alt, ec))) {
            zurueck = verschieben(ersatz.alt, ersatz.ziel);
        } else {
            fs::remove(ersatz.ziel, ec);  // it did not exist before
        }
        if (zurueck && fehler.nichtZurueck.empty()) {
            // The old text stays where it lies, and the player is told where.
            fehler.nichtZurueck = ersatz.name;
            fehler.altLiegt = Dateipfad(ersatz.alt).name();
            ersatz.alt.clear();
        }
    }
}
