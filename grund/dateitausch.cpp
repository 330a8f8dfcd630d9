#include "grund/dateitausch.h"

#include <cerrno>
#include <algorithm>

#include "grund/hilfsdateien.h"
#include "grund/schreibschritte.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>
#ifdef __linux__
#include <sys/xattr.h>
#endif
#endif

namespace fs = std::filesystem;

#ifdef _WIN32
int windowsFehler(unsigned long code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND: return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION: return EACCES;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS: return EEXIST;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return ENOSPC;
        case ERROR_WRITE_PROTECT: return EROFS;
        default: return EIO;
    }
}
#endif

namespace {

constexpr int kVersuche = 16;  // names already taken are passed over this often

#ifdef _WIN32
int letzterFehler() { return windowsFehler(GetLastError()); }

int schreibeAlles(HANDLE datei, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD stueck = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD geschrieben = 0;
        if (!WriteFile(datei, bytes.data(), stueck, &geschrieben, nullptr)) return letzterFehler();
        if (geschrieben == 0) return EIO;
        bytes.remove_prefix(geschrieben);
    }
    return FlushFileBuffers(datei) ? 0 : letzterFehler();
}

// Windows gives a new file its folder's security settings; ReplaceFileW
// carries the old file's over when it takes its place.
Neuanlage anlegenAn(const fs::path& name, const fs::path&, std::string_view bytes) {
    HANDLE datei = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (datei == INVALID_HANDLE_VALUE) return {{}, letzterFehler()};
    Neuanlage neu{name};
    neu.fehler = schreibeAlles(datei, bytes);
    if (!CloseHandle(datei) && !neu.fehler) neu.fehler = letzterFehler();
    return neu;
}
#else
}  // namespace

int schreibeAlles(int datei, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(datei, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::fsync(datei) != 0 && errno != EINVAL && errno != EROFS) return errno;
    return 0;
}

namespace {

// Opens a regular file without following a link and without waiting; -1 with
// errno set otherwise.
int oeffneRegulaer(const fs::path& datei, int art) {
    const int nummer = ::open(datei.c_str(), art | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (nummer < 0) return -1;
    struct stat angaben {};
    if (::fstat(nummer, &angaben) != 0 || !S_ISREG(angaben.st_mode)) {
        ::close(nummer);
        errno = EINVAL;
        return -1;
    }
    (void)::fcntl(nummer, F_SETFL, ::fcntl(nummer, F_GETFL) & ~O_NONBLOCK);
    return nummer;
}

}  // namespace

int liesGanz(const fs::path& datei, std::string& bytes) {
    const int nummer = oeffneRegulaer(datei, O_RDONLY);
    if (nummer < 0) return errno;
    bytes.clear();
    char puffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(nummer, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int fehler = n < 0 ? errno : 0;
            ::close(nummer);
            return fehler;
        }
        bytes.append(puffer, static_cast<std::size_t>(n));
    }
}

int schreibeVorOrt(const fs::path& datei, std::string_view bytes) {
    const int nummer = oeffneRegulaer(datei, O_WRONLY);
    if (nummer < 0) return errno;
    int fehler = ::ftruncate(nummer, 0) == 0 ? 0 : errno;
    if (!fehler) {
        schreibschritt("emptied in place");
        fehler = schreibeAlles(nummer, bytes);
    }
    if (::close(nummer) != 0 && !fehler) fehler = errno;
    return fehler;
}

void eigentuemerDesOrdners(int datei, const fs::path& ziel) {
    if (::geteuid() != 0) return;
    struct stat ordner {};
    if (::stat(ziel.parent_path().empty() ? "." : ziel.parent_path().c_str(), &ordner) == 0)
        (void)::fchown(datei, ordner.st_uid, ordner.st_gid);
}

namespace {

// The mode a new file gets: read-write for all, less the process's umask.
// The umask is read where the system shows it, since setting it to read it
// back would race with other threads creating files.
mode_t neuerModus() {
    mode_t maske = 022;
    std::ifstream status("/proc/self/status");
    for (std::string zeile; std::getline(status, zeile);)
        if (zeile.starts_with("Umask:")) {
            maske = static_cast<mode_t>(std::strtoul(zeile.c_str() + 6, nullptr, 8));
            break;
        }
    return 0666 & ~maske;
}

#ifdef __linux__
// Every extended attribute of the old file: its access control list
// (system.posix_acl_access), the player's own attributes and the system's
// labels. A label the system keeps itself (security., trusted.) that this user
// may not set is left to the system; losing any other is a failure.
int attributeUebernehmen(int datei, const fs::path& ziel) {
    std::vector<char> namen(1024);
    ssize_t laenge;
    while ((laenge = ::llistxattr(ziel.c_str(), namen.data(), namen.size())) < 0 && errno == ERANGE)
        namen.resize(namen.size() * 4);
    if (laenge < 0) return errno == ENOTSUP ? 0 : errno;
    std::vector<char> wert(4096);
    for (const char* name = namen.data(); name < namen.data() + laenge; name += std::strlen(name) + 1) {
        ssize_t groesse;
        while ((groesse = ::lgetxattr(ziel.c_str(), name, wert.data(), wert.size())) < 0 && errno == ERANGE)
            wert.resize(wert.size() * 4);
        const bool systemeigen = std::string_view(name).starts_with("security.") ||
                                 std::string_view(name).starts_with("trusted.");
        if (groesse < 0 || ::fsetxattr(datei, name, wert.data(), static_cast<std::size_t>(groesse), 0) != 0) {
            if (systemeigen && (errno == EPERM || errno == EACCES || errno == ENOTSUP)) continue;
            return errno;
        }
    }
    return 0;
}
#else
// Other systems keep no attributes this program knows how to carry over.
int attributeUebernehmen(int, const fs::path&) { return 0; }
#endif

// Mode, owner, group and extended attributes (the access control list among
// them) of the old file. A group or owner that this user may not give away
// stays the user's own; a mode or attribute that cannot be set is a failure,
// since the file would lose its protection. A new file gets the default mode
// and, created by root, its folder's owner.
int rechteUebernehmen(int datei, const fs::path& ziel) {
    struct stat alt {};
    if (::lstat(ziel.c_str(), &alt) != 0) {
        eigentuemerDesOrdners(datei, ziel);
        return ::fchmod(datei, neuerModus()) == 0 ? 0 : errno;
    }
    if (::fchown(datei, alt.st_uid, alt.st_gid) != 0) (void)::fchown(datei, static_cast<uid_t>(-1), alt.st_gid);
    if (::fchmod(datei, alt.st_mode & 07777) != 0) return errno;
    return attributeUebernehmen(datei, ziel);
}

// Readable by the owner alone until it has the old file's rights.
Neuanlage anlegenAn(const fs::path& name, const fs::path& vorbild, std::string_view bytes) {
    const int datei = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (datei < 0) return {{}, errno};
    Neuanlage neu{name};
    neu.fehler = schreibeAlles(datei, bytes);
    if (!neu.fehler) neu.fehler = rechteUebernehmen(datei, vorbild);
    if (::close(datei) != 0 && !neu.fehler) neu.fehler = errno;
    return neu;
}
#endif

// A file half written goes again.
Neuanlage ganzOderNichts(Neuanlage neu) {
    if (neu.fehler && !neu.name.empty()) {
        std::error_code ec;
        fs::remove(neu.name, ec);
        neu.name.clear();
    }
    return neu;
}

}  // namespace

Neuanlage neueDateiDaneben(const fs::path& ziel, std::string_view bytes) {
    for (int versuch = 0; versuch < kVersuche; ++versuch) {
        Neuanlage neu = anlegenAn(hilfsname(ziel, Hilfsart::Neu, zufallszahl()), ziel, bytes);
        if (neu.fehler == EEXIST && neu.name.empty()) continue;
        return ganzOderNichts(std::move(neu));
    }
    return {{}, EEXIST};
}

Neuanlage neueDateiAn(const fs::path& name, const fs::path& vorbild, std::string_view bytes) {
    return ganzOderNichts(anlegenAn(name, vorbild, bytes));
}

int tauschen(const fs::path& neu, const fs::path& ziel, const fs::path& alt) {
    std::error_code ec;
    const fs::file_status stand = fs::status(ziel, ec);
    if (fs::is_directory(stand)) return EISDIR;
    const bool gabEs = fs::exists(stand);
#ifdef _WIN32
    if (!gabEs) return MoveFileExW(neu.c_str(), ziel.c_str(), MOVEFILE_WRITE_THROUGH) ? 0 : letzterFehler();
    // Without a name for the old file, a failure in the middle could lose it.
    const fs::path sicherung = alt.empty() ? hilfsname(ziel, Hilfsart::Alt, zufallszahl()) : alt;
    if (ReplaceFileW(ziel.c_str(), neu.c_str(), sicherung.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                     nullptr)) {
        if (alt.empty()) DeleteFileW(sicherung.c_str());
        return 0;
    }
    const DWORD code = GetLastError();
    if (code == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) verschieben(sicherung, ziel);  // the old file went aside
    return windowsFehler(code);
#else
    if (gabEs && !alt.empty()) {
        if (::link(ziel.c_str(), alt.c_str()) != 0) {
            // A file system without links (FAT), or a file this user may not link.
            std::string bytes;
            if (const int fehler = liesGanz(ziel, bytes)) return fehler;
            if (const int fehler = neueDateiAn(alt, ziel, bytes).fehler) return fehler;
        }
        schreibschritt("old file kept");
    }
    if (::rename(neu.c_str(), ziel.c_str()) == 0) return 0;
    const int fehler = errno;
    if (gabEs && !alt.empty()) ::unlink(alt.c_str());  // the file is still the old one
    return fehler;
#endif
}

int verschieben(const fs::path& von, const fs::path& nach) {
#ifdef _WIN32
    return MoveFileExW(von.c_str(), nach.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? 0
               : letzterFehler();
#else
    return ::rename(von.c_str(), nach.c_str()) == 0 ? 0 : errno;
#endif
}
