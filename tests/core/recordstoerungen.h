#pragma once
// The ways the record of the program's own binds (quorvel_binds.cfg in the
// settings folder) cannot be written, for the tests of the generators and of
// the script windows: the script is written all the same, and a box says so.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "spiel/eigenebinds.h"
#include "testdateien.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

struct Recordstoerung {
    const char* name;
    // Puts the fault in place in the settings folder; false where this system
    // or this user cannot meet it (root writes into a read-only folder).
    std::function<bool(const std::filesystem::path& ordner)> stoere;
};

inline std::filesystem::path recordpfad(const std::filesystem::path& ordner) {
    return ordner / std::string(kEigeneBinds);
}

// A record already there, which must stay as it is.
inline void alterRecord(const std::filesystem::path& ordner) {
    std::ofstream(recordpfad(ordner), std::ios::binary) << "/spiel/main/wolfconfig_mp.cfg\tg\tvstr gren\r\n";
}

inline const std::vector<Recordstoerung> kRecordstoerungen = {
    {"read-only record",
     [](const std::filesystem::path& ordner) {
         alterRecord(ordner);
         namespace fs = std::filesystem;
         fs::permissions(recordpfad(ordner), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         return true;
     }},
    {"folder in the record's place",
     [](const std::filesystem::path& ordner) {
         std::filesystem::create_directories(recordpfad(ordner) / "darin");
         return true;
     }},
#ifndef _WIN32
    {"pipe in the record's place",
     [](const std::filesystem::path& ordner) { return ::mkfifo(recordpfad(ordner).c_str(), 0644) == 0; }},
    // Only root can give a link another owner; an ordinary user's link to no
    // file is not followed either.
    {"link to another user's file, or to none",
     [](const std::filesystem::path& ordner) {
         const std::filesystem::path ziel = ordner / "echt.cfg";
         std::filesystem::create_symlink(ziel, recordpfad(ordner));
         if (::geteuid() != 0) return true;
         alterRecord(ordner);
         std::filesystem::rename(recordpfad(ordner), ziel);
         std::filesystem::create_symlink(ziel, recordpfad(ordner));
         return ::lchown(recordpfad(ordner).c_str(), 65534, 65534) == 0;
     }},
    {"settings folder that takes no file",
     [](const std::filesystem::path& ordner) {
         namespace fs = std::filesystem;
         fs::permissions(ordner, fs::perms::owner_read | fs::perms::owner_exec);
         return ::geteuid() != 0;
     }},
#endif
};

// Every name in the folder, with a regular file's bytes, a link's target or
// what else stands there (a pipe is not opened).
inline std::map<std::string, std::string> ordnerstand(const std::filesystem::path& ordner) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> stand;
    for (const auto& eintrag : fs::directory_iterator(ordner)) {
        const std::string name = eintrag.path().filename().string();
        if (eintrag.is_symlink())
            stand[name] = "-> " + fs::read_symlink(eintrag.path()).string();
        else if (eintrag.is_regular_file())
            stand[name] = lies(eintrag.path());
        else
            stand[name] = "<" + std::to_string(static_cast<int>(eintrag.symlink_status().type())) + ">";
    }
    return stand;
}

// Gives the settings folder back its rights, so that it can be looked at and removed.
inline void entstoere(const std::filesystem::path& ordner) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::permissions(ordner, fs::perms::owner_all, ec);
    fs::permissions(recordpfad(ordner), fs::perms::owner_read | fs::perms::owner_write, ec);
}
