/*
 * Takes and lets go of a file's lock, between instances by the system's lock on the lock file and
 * within the process through one map of held locks under a mutex. nehmen counts up a lock its own
 * thread holds, locks a free one through osSperren and retries a held one every five milliseconds
 * until the deadline; freigeben counts down and at zero has osFreigeben remove the lock file.
 */
#include "grund/dateisperre.h"

#include <cerrno>
#include <map>
#include <mutex>
#include <thread>

#include "grund/dateitausch.h"
#include "grund/hilfsdateien.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The lock file was replaced while it was being locked: lock the new one.
constexpr int kNochmal = -1;

#ifdef _WIN32
using Griff = HANDLE;

// 0 with the handle in `griff`; EWOULDBLOCK while another holds it or it is on its way out;
// kNochmal when it was deleted after opening.
int osSperren(const fs::path& datei, Griff& griff) {
    // Every holder opens it to be deleted when closed, so the last one to
    // close it takes it along; until then nobody can open it anew.
    const HANDLE h = CreateFileW(datei.c_str(), GENERIC_READ | GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        if (code == ERROR_SHARING_VIOLATION) return EWOULDBLOCK;
        if (code != ERROR_ACCESS_DENIED) return windowsFehler(code);
        // Denied: a lock file on its way out, or a folder this user may not write.
        if (GetFileAttributesW(datei.c_str()) != INVALID_FILE_ATTRIBUTES) return EWOULDBLOCK;
        // GetFileAttributesW failed too: no file under the name means the folder refused it
        // (EACCES, which ohneSperrdatei takes as no lock file); any other reason is waited out.
        const DWORD warum = GetLastError();
        return warum == ERROR_FILE_NOT_FOUND || warum == ERROR_PATH_NOT_FOUND ? EACCES : EWOULDBLOCK;
    }
    OVERLAPPED bereich{};
    if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &bereich)) {
        CloseHandle(h);
        return EWOULDBLOCK;
    }
    FILE_STANDARD_INFO stand{};
    // A file marked for deletion or without a name no longer guards the file, so nehmen opens the
    // name anew.
    if (!GetFileInformationByHandleEx(h, FileStandardInfo, &stand, sizeof stand) || stand.DeletePending ||
        stand.NumberOfLinks == 0) {
        UnlockFileEx(h, 0, 1, 0, &bereich);
        CloseHandle(h);
        return kNochmal;
    }
    griff = h;
    return 0;
}

void osFreigeben(const fs::path&, Griff griff) {
    OVERLAPPED bereich{};
    UnlockFileEx(griff, 0, 1, 0, &bereich);
    CloseHandle(griff);
}
#else
using Griff = int;

// O_NOFOLLOW and the regular-file check keep a link or device from serving as the lock file;
// O_NONBLOCK keeps a FIFO from blocking the open.
int osSperren(const fs::path& datei, Griff& griff) {
    const int nummer =
        ::open(datei.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (nummer < 0) return errno;
    struct stat offen {};
    if (::fstat(nummer, &offen) != 0 || !S_ISREG(offen.st_mode)) {
        ::close(nummer);
        return EINVAL;
    }
    if (::flock(nummer, LOCK_EX | LOCK_NB) != 0) {
        const int fehler = errno;
        ::close(nummer);
        return fehler == EINTR ? EWOULDBLOCK : fehler;
    }
    // The holder before may have removed it between our opening and locking it.
    struct stat benannt {};
    if (::lstat(datei.c_str(), &benannt) != 0 || benannt.st_dev != offen.st_dev || benannt.st_ino != offen.st_ino) {
        ::close(nummer);
        return kNochmal;
    }
    // Run as root, the lock file gets its folder's owner.
    eigentuemerDesOrdners(nummer, datei);
    griff = nummer;
    return 0;
}

// The name goes before the handle closes, so a waiter that opened the old file finds by lstat that
// it was replaced.
void osFreigeben(const fs::path& datei, Griff griff) {
    ::unlink(datei.c_str());
    ::close(griff);
}
#endif

// A lock held in this process: the thread that took it, how often, and the system's handle.
struct Eintrag {
    std::thread::id besitzer;
    int anzahl;
    Griff griff;
};

// The locks this process holds, by lock file.
std::mutex sperrenSchutz;
std::map<fs::path, Eintrag> sperren;

}  // namespace

bool ohneSperrdatei(int fehler) {
    return fehler == EACCES || fehler == EPERM || fehler == EROFS || fehler == ENOENT || fehler == ENOTDIR;
}

Dateisperre::Dateisperre(Dateisperre&& andere) noexcept
    : datei_(std::move(andere.datei_)), erstmals_(andere.erstmals_) {
    andere.datei_.clear();
}

Dateisperre& Dateisperre::operator=(Dateisperre&& andere) noexcept {
    if (this != &andere) {
        freigeben();
        datei_ = std::move(andere.datei_);
        erstmals_ = andere.erstmals_;
        andere.datei_.clear();
    }
    return *this;
}

int Dateisperre::nehmen(const fs::path& ziel, std::chrono::milliseconds frist) { return nehmen(ziel, frist, true); }

int Dateisperre::abwarten(const fs::path& ziel, std::chrono::milliseconds frist) { return nehmen(ziel, frist, false); }

int Dateisperre::nehmen(const fs::path& ziel, std::chrono::milliseconds frist, bool wiederNehmen) {
    // Any lock this object held is let go first, even one on the same file.
    freigeben();
    // The map key and the lock file's name come from the absolute, lexically normalized path, so
    // spellings that differ only lexically share one lock.
    const fs::path datei = hilfsname(fs::absolute(ziel).lexically_normal(), Hilfsart::Sperre);
    const auto ende = std::chrono::steady_clock::now() + frist;
    for (;;) {
        int ergebnis = EWOULDBLOCK;
        {
            const std::lock_guard schutz(sperrenSchutz);
            const auto gehalten = sperren.find(datei);
            if (gehalten == sperren.end()) {
                Griff griff{};
                ergebnis = osSperren(datei, griff);
                if (ergebnis == 0) {
                    sperren.emplace(datei, Eintrag{std::this_thread::get_id(), 1, griff});
                    datei_ = datei;
                    erstmals_ = true;
                    return 0;
                }
            } else if (gehalten->second.besitzer == std::this_thread::get_id()) {
                // abwarten refuses a lock its own thread holds instead of counting it up.
                if (!wiederNehmen) return EWOULDBLOCK;
                ++gehalten->second.anzahl;
                datei_ = datei;
                erstmals_ = false;
                return 0;
            }
        }
        // Only a held lock or a replaced lock file is tried again; any other failure ends the wait
        // at once.
        if (ergebnis != EWOULDBLOCK && ergebnis != kNochmal) return ergebnis;
        if (std::chrono::steady_clock::now() >= ende) return EWOULDBLOCK;
        // kNochmal retries without sleeping, since the new lock file may be free.
        if (ergebnis == EWOULDBLOCK) std::this_thread::sleep_for(5ms);
    }
}

void Dateisperre::freigeben() {
    if (datei_.empty()) return;
    {
        const std::lock_guard schutz(sperrenSchutz);
        const auto gehalten = sperren.find(datei_);
        // Only the last release of a lock its thread took several times lets the system's lock go
        // and the entry leave the map.
        if (gehalten != sperren.end() && --gehalten->second.anzahl == 0) {
            osFreigeben(datei_, gehalten->second.griff);
            sperren.erase(gehalten);
        }
    }
    datei_.clear();
    erstmals_ = false;
}
