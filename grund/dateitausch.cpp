#include "grund/dateitausch.h"

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <random>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

constexpr int kVersuche = 16;  // names already taken are passed over this often

#ifdef _WIN32
// The errno value of a Windows error, for the reason in a message.
int fehlernummer(DWORD code) {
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

int letzterFehler() { return fehlernummer(GetLastError()); }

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

Neuanlage anlegen(const fs::path& ziel, std::string_view bytes) {
    for (int versuch = 0; versuch < kVersuche; ++versuch) {
        Neuanlage neu{zufallsnameDaneben(ziel)};
        HANDLE datei = CreateFileW(neu.name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                   nullptr);
        if (datei == INVALID_HANDLE_VALUE) {
            const DWORD code = GetLastError();
            if (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS) continue;
            return {{}, fehlernummer(code)};
        }
        neu.fehler = schreibeAlles(datei, bytes);
        if (!CloseHandle(datei) && !neu.fehler) neu.fehler = letzterFehler();
        return neu;
    }
    return {{}, EEXIST};
}
#else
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

// Mode, owner and group of the old file. A group or owner that this user may
// not give away stays the user's own; a mode that cannot be set is a failure,
// since the file would lose its protection.
int rechteUebernehmen(int datei, const fs::path& ziel) {
    struct stat alt {};
    if (::stat(ziel.c_str(), &alt) != 0) return 0;  // a new file: the default mode
    if (::fchown(datei, alt.st_uid, alt.st_gid) != 0) (void)::fchown(datei, static_cast<uid_t>(-1), alt.st_gid);
    return ::fchmod(datei, alt.st_mode & 07777) == 0 ? 0 : errno;
}

Neuanlage anlegen(const fs::path& ziel, std::string_view bytes) {
    for (int versuch = 0; versuch < kVersuche; ++versuch) {
        Neuanlage neu{zufallsnameDaneben(ziel)};
        const int datei = ::open(neu.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (datei < 0 && errno == EEXIST) continue;
        if (datei < 0) return {{}, errno};
        neu.fehler = schreibeAlles(datei, bytes);
        if (!neu.fehler) neu.fehler = rechteUebernehmen(datei, ziel);
        if (::close(datei) != 0 && !neu.fehler) neu.fehler = errno;
        return neu;
    }
    return {{}, EEXIST};
}
#endif

}  // namespace

fs::path zufallsnameDaneben(const fs::path& ziel) {
    std::random_device zufall;
    const unsigned long long zahl = (static_cast<unsigned long long>(zufall()) << 32) ^ zufall();
    char anhang[32];
    std::snprintf(anhang, sizeof anhang, ".quorvel-%016llx", zahl);
    fs::path name = ziel;
    name += anhang;
    return name;
}

Neuanlage neueDateiDaneben(const fs::path& ziel, std::string_view bytes) {
    Neuanlage neu = anlegen(ziel, bytes);
    if (neu.fehler && !neu.name.empty()) {
        std::error_code ec;
        fs::remove(neu.name, ec);
        neu.name.clear();
    }
    return neu;
}

int tauschen(const fs::path& neu, const fs::path& ziel, const fs::path& alt) {
    std::error_code ec;
    const fs::file_status stand = fs::status(ziel, ec);
    if (fs::is_directory(stand)) return EISDIR;
    const bool gabEs = fs::exists(stand);
#ifdef _WIN32
    if (!gabEs) return MoveFileExW(neu.c_str(), ziel.c_str(), MOVEFILE_WRITE_THROUGH) ? 0 : letzterFehler();
    // Without a name for the old file, a failure in the middle could lose it.
    const fs::path sicherung = alt.empty() ? zufallsnameDaneben(ziel) : alt;
    if (ReplaceFileW(ziel.c_str(), neu.c_str(), sicherung.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                     nullptr)) {
        if (alt.empty()) DeleteFileW(sicherung.c_str());
        return 0;
    }
    const DWORD code = GetLastError();
    if (code == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) verschieben(sicherung, ziel);  // the old file went aside
    return fehlernummer(code);
#else
    if (gabEs && !alt.empty() && ::rename(ziel.c_str(), alt.c_str()) != 0) return errno;
    if (::rename(neu.c_str(), ziel.c_str()) == 0) return 0;
    const int fehler = errno;
    if (gabEs && !alt.empty()) verschieben(alt, ziel);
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
