#pragma once
// Temporary folders and whole-file reads for the tests.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>

#include "grund/pfad.h"

class TempOrdner {
public:
    TempOrdner() {
        std::random_device zufall;
        wurzel_ = std::filesystem::temp_directory_path() / ("quorvel-test-" + std::to_string(zufall()));
        std::filesystem::create_directories(wurzel_);
    }
    ~TempOrdner() {
        std::error_code ec;
        std::filesystem::permissions(wurzel_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(wurzel_, ec);
    }
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;

    const std::filesystem::path& wurzel() const { return wurzel_; }
    // The folder as the program names a game directory: ending in the separator.
    std::string spielpfad() const { return Dateipfad(wurzel_).name() + kTrenner; }
    std::string pfad(const std::string& name) const { return spielpfad() + name; }
    std::string datei(const std::string& name, const std::string& inhalt) const {
        std::ofstream(nativerPfad(pfad(name)), std::ios::binary) << inhalt;
        return pfad(name);
    }

private:
    std::filesystem::path wurzel_;
};

// A game path in Windows-1252 or a native path, as the program opens files.
inline std::string lies(const Dateipfad& pfad) {
    std::ifstream datei(pfad.nativ(), std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), {}};
}

// Every regular file of a folder with its bytes.
inline std::map<std::string, std::string> dateienIn(const std::filesystem::path& ordner) {
    std::map<std::string, std::string> dateien;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner))
        if (eintrag.is_regular_file()) dateien[eintrag.path().filename().string()] = lies(eintrag.path());
    return dateien;
}

// Every name in a folder, so that nothing left behind goes unnoticed.
inline std::set<std::string> namenIn(const std::filesystem::path& ordner) {
    std::set<std::string> namen;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner)) namen.insert(eintrag.path().filename().string());
    return namen;
}

inline bool gibtEs(const Dateipfad& pfad) { return std::filesystem::exists(pfad.nativ()); }
