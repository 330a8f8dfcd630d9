/*
 * Converts paths between Windows-1252 bytes and native paths, and joins a folder and a file name.
 */
#include "app/pfad.h"

#include "app/cp1252.h"

std::filesystem::path nativerPfad(std::string_view cp1252Pfad) {
    return std::filesystem::path(cp1252ZuUtf16(cp1252Pfad));
}

std::string cp1252Pfad(const std::filesystem::path& pfad) {
    return utf16ZuCp1252(pfad.u16string()).bytes;
}

// Joins without checking: "C:\Spiel" and "a.cfg" give "C:\Spiel\a.cfg". A folder that already ends
// in a separator gets a second one.
std::string programmdatei(std::string_view programmordner, std::string_view name) {
    std::string pfad(programmordner);
    pfad += kTrenner;
    pfad += name;
    return pfad;
}
