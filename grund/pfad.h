#pragma once
// Paths of the program's and the game's files. The game's paths are kept as
// Windows-1252 bytes, as the settings file stores them, and turned into a
// native path only when a file is opened. The program's own folder is a native
// path from the start: it may hold any character the system allows.
#include <filesystem>
#include <string>
#include <string_view>

// The platform's own separator: a game directory ends with it.
inline constexpr char kTrenner = static_cast<char>(std::filesystem::path::preferred_separator);

std::filesystem::path nativerPfad(std::string_view cp1252Pfad);

// Whether the path holds a NUL, where the system would cut it off and open
// another file than the one named.
inline bool mitNul(const std::filesystem::path& pfad) {
    return pfad.native().find(std::filesystem::path::value_type{}) != std::filesystem::path::string_type::npos;
}

// A file of the program: its folder and a Windows-1252 file name.
std::filesystem::path programmdatei(const std::filesystem::path& programmordner, std::string_view name);

// A file as the program opens it and names it in a message: a game path in
// Windows-1252, or a native path of the program's own folder.
class Dateipfad {
public:
    Dateipfad(std::string_view cp1252) : nativ_(nativerPfad(cp1252)), name_(cp1252) {}
    Dateipfad(const std::string& cp1252) : Dateipfad(std::string_view(cp1252)) {}
    Dateipfad(const char* cp1252) : Dateipfad(std::string_view(cp1252)) {}
    Dateipfad(std::filesystem::path nativ);

    const std::filesystem::path& nativ() const { return nativ_; }
    // Windows-1252; a character it cannot hold shows as a question mark.
    const std::string& name() const { return name_; }

private:
    std::filesystem::path nativ_;
    std::string name_;
};
