#pragma once
// The lock that keeps two instances of the program from writing one file at
// the same time. It lies on a lock file beside the file (hilfsdateien.h),
// never on the file itself, which a write replaces by a new one: flock on
// Linux, LockFileEx on Windows. The lock file is there only while the lock
// is held: the holder removes it (on Windows the system does, once its last
// handle is closed), and whoever locks it checks that it is still the file
// under that name. Within the process the thread that holds a file's lock
// may take it again; another thread waits as another instance would.
#include <chrono>
#include <filesystem>

// How long a write, or the repair of what a write left, waits for another
// instance that is writing the same file.
inline constexpr std::chrono::milliseconds kSperrfrist{2000};

class Dateisperre {
public:
    Dateisperre() = default;
    ~Dateisperre() { freigeben(); }
    Dateisperre(Dateisperre&& andere) noexcept;
    Dateisperre& operator=(Dateisperre&& andere) noexcept;

    // Takes the lock of the file `ziel`, waiting at most `frist` while another
    // holds it. 0 when it is held now; EWOULDBLOCK when another held it all
    // along; another errno when no lock file could be made (see ohneSperrdatei).
    int nehmen(const std::filesystem::path& ziel, std::chrono::milliseconds frist);
    // Takes it once another thread or instance lets it go, waiting at most
    // `frist`; never when this thread holds it already (EWOULDBLOCK at once),
    // since this thread is then in the middle of writing the file.
    int abwarten(const std::filesystem::path& ziel, std::chrono::milliseconds frist);

    bool gehalten() const { return !datei_.empty(); }
    // This took the lock; the thread did not hold it already.
    bool erstmals() const { return erstmals_; }
    void freigeben();

private:
    int nehmen(const std::filesystem::path& ziel, std::chrono::milliseconds frist, bool wiederNehmen);

    std::filesystem::path datei_;  // the lock file while the lock is held
    bool erstmals_ = false;
};

// Whether a failure of nehmen only means that no lock file can lie beside the
// file: its folder is missing or may not be written. No instance can lock
// the file then, and a write goes on without the lock (and fails on its own
// where it needs the folder).
bool ohneSperrdatei(int fehler);
