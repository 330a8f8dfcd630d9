#include "grund/textdatei.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "grund/dateischutz.h"
#include "grund/ersetzung.h"
#include "grund/zeilen.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kPuffergroesse = 1 << 16;

std::FILE* oeffne(const fs::path& pfad, const char* modus) {
#ifdef _WIN32
    std::wstring weit(modus, modus + std::strlen(modus));
    return _wfopen(pfad.c_str(), weit.c_str());
#else
    return std::fopen(pfad.c_str(), modus);
#endif
}

// Writes all bytes and makes sure they reached the file; the errno of the
// first failure, or 0.
int schreibeGanz(std::FILE* datei, std::string_view bytes) {
    errno = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), datei) != bytes.size())
        return errno ? errno : EIO;
    if (std::fflush(datei) != 0) return errno ? errno : EIO;
#ifndef _WIN32
    if (::fsync(fileno(datei)) != 0 && errno != EINVAL && errno != EROFS) return errno;
#endif
    return 0;
}

// Opens the file in the mode, writes all bytes and closes it; the errno of
// the first failure, or 0.
int schreibeDatei(const fs::path& pfad, const char* modus, std::string_view bytes) {
    std::FILE* datei = oeffne(pfad, modus);
    if (!datei) return errno ? errno : EIO;
    int fehlernummer = schreibeGanz(datei, bytes);
    if (std::fclose(datei) != 0 && !fehlernummer) fehlernummer = errno ? errno : EIO;
    return fehlernummer;
}

}  // namespace


Lesedatei::Lesedatei(const Dateipfad& pfad) : pfad_(pfad.name()) {
    const fs::path& nativ = pfad.nativ();
    std::error_code fehler;
    if (fs::is_directory(nativ, fehler)) {
        fehlernummer_ = EISDIR;
        return;
    }
    if (fs::exists(nativ, fehler) && !fs::is_regular_file(nativ, fehler)) {
        keineDatei_ = true;
        return;
    }
    datei_ = oeffne(nativ, "rb");
    if (datei_)
        speicher_.resize(kPuffergroesse);
    else
        fehlernummer_ = errno;
}

Lesedatei::~Lesedatei() {
    if (datei_) std::fclose(datei_);
}

std::string_view Lesedatei::puffer() {
    if (pos_ >= laenge_ && datei_ && !fehler_) {
        pos_ = 0;
        komma_ = cr_ = kUnbekannt;
        laenge_ = std::fread(speicher_.data(), 1, speicher_.size(), datei_);
        if (laenge_ == 0 && std::ferror(datei_)) {
            fehler_ = true;
            fehlernummer_ = errno;
        }
    }
    return pos_ < laenge_ ? std::string_view(speicher_.data() + pos_, laenge_ - pos_)
                          : std::string_view();
}

bool Lesedatei::amEnde() { return puffer().empty(); }

std::optional<Dateifehler> Lesedatei::fehler() const {
    if (datei_ && !fehler_) return std::nullopt;
    if (keineDatei_) return Dateifehler{pfad_, std::string(kKeineDatei)};
    return dateifehler(pfad_, fehlernummer_);
}

int Lesedatei::naechstes() {
    const std::string_view p = puffer();
    return p.empty() ? -1 : static_cast<unsigned char>(p.front());
}

void Lesedatei::ueberspringeZeilenende() {
    if (naechstes() == '\n') verbrauche(1);
}

std::size_t Lesedatei::feldende() {
    const auto suche = [this](char zeichen) {
        const void* fund = std::memchr(speicher_.data() + pos_, zeichen, laenge_ - pos_);
        return fund ? static_cast<std::size_t>(static_cast<const char*>(fund) - speicher_.data()) : laenge_;
    };
    if (komma_ == kUnbekannt || komma_ < pos_) komma_ = suche(',');
    if (cr_ == kUnbekannt || cr_ < pos_) cr_ = suche('\r');
    return std::min(komma_, cr_);
}

bool Lesedatei::Feldlesen(const std::function<void(std::string_view)>& stueck) {
    while (naechstes() == ' ') verbrauche(1);
    if (amEnde()) return false;

    if (naechstes() == '"') {
        verbrauche(1);
        for (std::string_view p = puffer(); !p.empty(); p = puffer()) {
            const std::size_t ende = p.find('"');
            stueck(p.substr(0, ende));
            if (ende != std::string_view::npos) {
                verbrauche(ende + 1);
                break;
            }
            verbrauche(p.size());
        }
        // Whatever stands between the closing quote and the end of the field
        // is dropped.
        for (int c = naechstes(); c != -1; c = naechstes()) {
            verbrauche(1);
            if (c == ',') break;
            if (c == '\r') {
                ueberspringeZeilenende();
                break;
            }
        }
        return true;
    }

    for (std::string_view p = puffer(); !p.empty(); p = puffer()) {
        const std::size_t ende = feldende();
        const std::size_t n = ende - pos_;
        if (n) stueck(p.substr(0, n));
        if (ende < laenge_) {
            const bool cr = speicher_[ende] == '\r';
            verbrauche(n + 1);
            if (cr) ueberspringeZeilenende();
            break;
        }
        verbrauche(n);
    }
    return true;
}

namespace {

// Collects the pieces of a field or line as long as they fit.
struct Sammler {
    std::size_t hoechstens;
    std::string text;
    bool zuLang = false;

    void operator()(std::string_view stueck) {
        if (zuLang) return;
        if (stueck.size() > hoechstens - text.size()) {
            zuLang = true;
            text = std::string();
        } else {
            text.append(stueck);
        }
    }
    std::optional<std::string> ergebnis() { return zuLang ? std::nullopt : std::optional(std::move(text)); }
};

}  // namespace

std::optional<std::string> Lesedatei::Feldlesen(std::size_t hoechstens) {
    Sammler sammler{hoechstens, {}};
    if (!Feldlesen([&sammler](std::string_view s) { sammler(s); })) return std::nullopt;
    return sammler.ergebnis();
}

std::optional<std::string> Lesedatei::Zeilelesen(std::size_t hoechstens) {
    if (amEnde()) return std::nullopt;
    Sammler sammler{hoechstens, {}};
    for (std::string_view p = puffer(); !p.empty(); p = puffer()) {
        const std::size_t ende = p.find('\r');
        sammler(p.substr(0, ende));
        if (ende != std::string_view::npos) {
            verbrauche(ende + 1);
            ueberspringeZeilenende();
            break;
        }
        verbrauche(p.size());
    }
    return sammler.ergebnis();
}

void Schreibdatei::Zeileschreiben(std::string_view text) {
    zeileAnhaengen(inhalt_, text);
}

std::optional<Dateifehler> Schreibdatei::schliessen() {
    return modus_ == Modus::Anhaengen ? anhaengen(pfad_, inhalt_) : ersetzen(pfad_, inhalt_);
}

std::optional<Dateifehler> anhaengen(const Dateipfad& pfad, std::string_view bytes) {
    const fs::path& nativ = pfad.nativ();
    std::error_code ec;
    const bool gabEs = fs::exists(nativ, ec);
    const bool regulaer = fs::is_regular_file(nativ, ec);
    const auto vorher = regulaer ? fs::file_size(nativ, ec) : 0;
    if (fs::is_directory(nativ, ec)) return dateifehler(pfad.name(), EISDIR);
    if (const int schutz = schreibschutz(linkziel(nativ))) return dateifehler(pfad.name(), schutz);

    const int fehlernummer = schreibeDatei(nativ, "ab", bytes);
    if (!fehlernummer) return std::nullopt;

    // Take back what did land, so the file is exactly as before.
    if (!gabEs)
        fs::remove(nativ, ec);
    else if (regulaer)
        fs::resize_file(nativ, vorher, ec);
    return dateifehler(pfad.name(), fehlernummer);
}

std::optional<Dateifehler> ersetzen(const Dateipfad& pfad, std::string_view bytes) {
    const fs::path ziel = linkziel(pfad.nativ());
    std::error_code ec;
    const fs::file_status stand = fs::status(ziel, ec);
    if (fs::exists(stand) && !fs::is_regular_file(stand) && !fs::is_directory(stand)) {
        // A device or pipe cannot be swapped for a file; write it in place.
        if (const int schutz = schreibschutz(ziel)) return dateifehler(pfad.name(), schutz);
        if (const int fehlernummer = schreibeDatei(ziel, "wb", bytes)) return dateifehler(pfad.name(), fehlernummer);
        return std::nullopt;
    }
    Ersetzungssatz satz;
    if (auto fehler = satz.vorbereiten(pfad, bytes)) return fehler;
    return satz.einsetzen();
}
