#include "grund/textdatei.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "grund/dateischutz.h"
#include "grund/dateitausch.h"
#include "grund/ersetzung.h"
#include "grund/leseschritte.h"
#include "grund/linkziel.h"
#include "grund/schreibschritte.h"
#include "grund/schreibsperre.h"
#include "grund/zeilen.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <sys/types.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kPuffergroesse = 1 << 16;

#ifdef _WIN32
void schliesseNummer(int nummer) { ::_close(nummer); }
std::FILE* alsDatei(int nummer, const char* modus) { return ::_fdopen(nummer, modus); }
#else
void schliesseNummer(int nummer) { ::close(nummer); }
std::FILE* alsDatei(int nummer, const char* modus) { return ::fdopen(nummer, modus); }
#endif

#ifdef _WIN32
std::FILE* oeffne(const fs::path& pfad, const char* modus) {
    std::wstring weit(modus, modus + std::strlen(modus));
    return _wfopen(pfad.c_str(), weit.c_str());
}
#endif

// Reads `anzahl` bytes of the file from `von` on into `ziel`; false when they
// could not all be read.
using Dateileser = std::function<bool(std::uint64_t von, char* ziel, std::size_t anzahl)>;

// Where the text's last CR or LF stands; npos when it holds none. memchr runs
// through a long line without one many times faster than a search backwards.
std::size_t letztesZeilenende(std::string_view text) {
    std::size_t letztes = std::string_view::npos;
    for (const char zeichen : {'\r', '\n'}) {
        const char* const ende = text.data() + text.size();
        for (const char* p = text.data(); (p = static_cast<const char*>(std::memchr(p, zeichen, ende - p))); ++p) {
            const auto stelle = static_cast<std::size_t>(p - text.data());
            if (letztes == std::string_view::npos || stelle > letztes) letztes = stelle;
        }
    }
    return letztes;
}

// What appended text must follow so that it starts a line of its own, in a
// file of `groesse` bytes: nothing when the file is empty or its last line
// ends (an LF or a CR ends a line for the game's console, a CR for the
// program's reader); otherwise the line end that the file's lines end with,
// the last one in it, and CR LF when it has none. None when the file could
// not be read.
std::optional<std::string_view> fehlendesZeilenende(std::uint64_t groesse, const Dateileser& lies) {
    if (groesse == 0) return "";
    char letztes = 0;
    if (!lies(groesse - 1, &letztes, 1)) return std::nullopt;
    if (letztes == '\n' || letztes == '\r') return "";
    // The last line may be long: it is searched backwards piece by piece.
    std::vector<char> stueck(std::min<std::uint64_t>(groesse - 1, kPuffergroesse));
    for (std::uint64_t bis = groesse - 1; bis > 0;) {
        const std::uint64_t von = bis - std::min<std::uint64_t>(bis, stueck.size());
        const std::string_view text(stueck.data(), static_cast<std::size_t>(bis - von));
        if (!lies(von, stueck.data(), text.size())) return std::nullopt;
        // Nothing after this byte ends a line, so a CR here stands alone.
        const std::size_t ende = letztesZeilenende(text);
        if (ende == std::string_view::npos) {
            bis = von;
            continue;
        }
        if (text[ende] == '\r') return "\r";
        char davor = 0;
        if (ende > 0)
            davor = text[ende - 1];
        else if (von > 0 && !lies(von - 1, &davor, 1))
            return std::nullopt;
        return davor == '\r' ? kZeilenende : "\n";
    }
    return kZeilenende;
}

}  // namespace


Lesedatei::Lesedatei(const Dateipfad& pfad) : pfad_(pfad.name()) {
    // What kind of file this is is decided on the opened file, so nothing can
    // be swapped in between; opening does not wait for a pipe's writer.
    const fs::path& nativ = pfad.nativ();
    if (mitNul(nativ)) {
        fehlernummer_ = EINVAL;
        return;
    }
#ifdef _WIN32
    const int nummer = ::_wopen(nativ.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (nummer < 0) {
        std::error_code ec;
        fehlernummer_ = errno == EACCES && fs::is_directory(nativ, ec) ? EISDIR : errno;
        return;
    }
    struct _stat64 angaben {};
    const bool gelesen = ::_fstat64(nummer, &angaben) == 0;
    const bool ordner = gelesen && (angaben.st_mode & _S_IFMT) == _S_IFDIR;
    const bool regulaer = gelesen && (angaben.st_mode & _S_IFMT) == _S_IFREG;
#else
    const int nummer = ::open(nativ.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (nummer < 0) {
        fehlernummer_ = errno;
        return;
    }
    struct stat angaben {};
    const bool gelesen = ::fstat(nummer, &angaben) == 0;
    const bool ordner = gelesen && S_ISDIR(angaben.st_mode);
    const bool regulaer = gelesen && S_ISREG(angaben.st_mode);
    if (regulaer) (void)::fcntl(nummer, F_SETFL, ::fcntl(nummer, F_GETFL) & ~O_NONBLOCK);
#endif
    if (!regulaer) {
        if (!gelesen)
            fehlernummer_ = errno;
        else if (ordner)
            fehlernummer_ = EISDIR;
        else
            keineDatei_ = true;
        schliesseNummer(nummer);
        return;
    }
    groesse_ = static_cast<std::uintmax_t>(angaben.st_size);
    datei_ = alsDatei(nummer, "rb");
    if (datei_)
        speicher_.resize(kPuffergroesse);
    else {
        fehlernummer_ = errno;
        schliesseNummer(nummer);
    }
}

bool Lesedatei::fehlt() const { return !datei_ && fehlernummer_ == ENOENT; }

Lesedatei::~Lesedatei() {
    if (datei_) std::fclose(datei_);
}

std::string_view Lesedatei::puffer() {
    if (pos_ >= laenge_ && datei_ && !fehler_) {
        leseschritt(pfad_);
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

namespace {

#ifdef _WIN32
// Appends the bytes to the open file, after the line end its last line lacks,
// and makes sure they reached it; the errno of the first failure, or 0.
int anhaengenAn(std::FILE* datei, std::uint64_t groesse, std::string_view bytes) {
    errno = 0;
    std::string mitZeilenende;
    if (!bytes.empty()) {
        const auto zeilenende = fehlendesZeilenende(groesse, [datei](std::uint64_t von, char* ziel, std::size_t anzahl) {
            return ::_fseeki64(datei, static_cast<__int64>(von), SEEK_SET) == 0 &&
                   std::fread(ziel, 1, anzahl, datei) == anzahl;
        });
        if (!zeilenende) return errno ? errno : EIO;
        if (!zeilenende->empty()) bytes = mitZeilenende.append(*zeilenende).append(bytes);
    }
    // Writing after reading needs a seek between; the append mode writes at the end.
    if (::_fseeki64(datei, 0, SEEK_END) != 0) return errno ? errno : EIO;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), datei) != bytes.size()) return errno ? errno : EIO;
    if (std::fflush(datei) != 0) return errno ? errno : EIO;
    return 0;
}

std::optional<Dateifehler> anhaengenUnterSperre(const Dateipfad& pfad, std::string_view bytes) {
    const fs::path& nativ = pfad.nativ();
    std::error_code ec;
    const bool gabEs = fs::exists(nativ, ec);
    const bool regulaer = fs::is_regular_file(nativ, ec);
    const auto vorher = regulaer ? fs::file_size(nativ, ec) : 0;
    if (fs::is_directory(nativ, ec)) return dateifehler(pfad.name(), EISDIR);
    if (gabEs && !regulaer) return Dateifehler{pfad.name(), std::string(kKeineDatei)};
    const auto ziel = linkziel(nativ);
    if (!ziel) return Dateifehler{pfad.name(), std::string(kFremderLink)};
    if (const int schutz = schreibschutz(*ziel)) return dateifehler(pfad.name(), schutz);

    std::FILE* datei = oeffne(*ziel, "a+b");
    if (!datei) return dateifehler(pfad.name(), errno ? errno : EIO);
    int fehlernummer = anhaengenAn(datei, vorher, bytes);
    if (std::fclose(datei) != 0 && !fehlernummer) fehlernummer = errno ? errno : EIO;
    if (!fehlernummer) return std::nullopt;

    // Take back what did land, so the file is exactly as before.
    if (!gabEs)
        fs::remove(*ziel, ec);
    else
        fs::resize_file(*ziel, vorher, ec);
    return dateifehler(pfad.name(), fehlernummer);
}
#else
// Reads exactly `anzahl` bytes from `von` on; false when they could not all be read.
bool liesAn(int datei, std::uint64_t von, char* ziel, std::size_t anzahl) {
    while (anzahl > 0) {
        const ssize_t n = ::pread(datei, ziel, anzahl, static_cast<off_t>(von));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        ziel += n;
        von += static_cast<std::uint64_t>(n);
        anzahl -= static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<Dateifehler> anhaengenUnterSperre(const Dateipfad& pfad, std::string_view bytes) {
    const auto ziel = linkziel(pfad.nativ());
    if (!ziel) return Dateifehler{pfad.name(), std::string(kFremderLink)};
    if (const int schutz = schreibschutz(*ziel)) return dateifehler(pfad.name(), schutz);

    // The file is opened without following a link that appeared since and
    // without waiting for a pipe's reader; what it is is decided on the
    // opened file. A missing file is created, and only then removed again.
    // It is opened for reading too, to see whether its last line ends.
    bool neu = false;
    int datei = ::open(ziel->c_str(), O_RDWR | O_APPEND | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (datei < 0 && errno == ENOENT) {
        datei = ::open(ziel->c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        neu = datei >= 0;
    }
    if (datei < 0) {
        // A pipe without a reader and a device without its driver.
        if (errno == ENXIO || errno == ENODEV) return Dateifehler{pfad.name(), std::string(kKeineDatei)};
        return dateifehler(pfad.name(), errno);
    }
    struct stat angaben {};
    if (::fstat(datei, &angaben) != 0 || !S_ISREG(angaben.st_mode)) {
        const int fehler = errno;
        ::close(datei);
        if (S_ISDIR(angaben.st_mode)) return dateifehler(pfad.name(), EISDIR);
        return angaben.st_mode ? Dateifehler{pfad.name(), std::string(kKeineDatei)} : dateifehler(pfad.name(), fehler);
    }
    (void)::fcntl(datei, F_SETFL, ::fcntl(datei, F_GETFL) & ~O_NONBLOCK);
    if (neu) eigentuemerDesOrdners(datei, *ziel);

    // The line end that the file's last line lacks goes out in the same write.
    int fehlernummer = 0;
    std::string mitZeilenende;
    if (!bytes.empty()) {
        errno = 0;
        const auto zeilenende = fehlendesZeilenende(
            static_cast<std::uint64_t>(angaben.st_size),
            [datei](std::uint64_t von, char* ziel, std::size_t anzahl) { return liesAn(datei, von, ziel, anzahl); });
        if (!zeilenende)
            fehlernummer = errno ? errno : EIO;
        else if (!zeilenende->empty())
            bytes = mitZeilenende.append(*zeilenende).append(bytes);
    }
    if (!fehlernummer) fehlernummer = schreibeAlles(datei, bytes);
    if (fehlernummer) {
        // Take back what did land, so the file is exactly as before.
        if (neu)
            ::unlink(ziel->c_str());
        else
            (void)::ftruncate(datei, angaben.st_size);
    }
    if (::close(datei) != 0 && !fehlernummer) fehlernummer = errno;
    if (!fehlernummer) return std::nullopt;
    return dateifehler(pfad.name(), fehlernummer);
}
#endif

}  // namespace

std::optional<Dateifehler> anhaengen(const Dateipfad& pfad, std::string_view bytes) {
    Schreibsperre sperre;
    if (auto fehler = sperre.nehmen(pfad)) return fehler;
    auto fehler = anhaengenUnterSperre(pfad, bytes);
    if (!fehler) schreibschritt("appended");
    return fehler;
}

std::optional<Dateifehler> ersetzen(const Dateipfad& pfad, std::string_view bytes) {
    Ersetzungssatz satz;
    if (auto fehler = satz.vorbereiten(pfad, bytes)) return fehler;
    return satz.einsetzen();
}
