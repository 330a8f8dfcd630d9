#pragma once
// The system's steps of replacing a file: a new file created beside it, and
// the moves that put it in the file's place and back. Failures are errno values.
#include <filesystem>
#include <string>
#include <string_view>

// A name beside the file that nobody can guess: the file's name, a mark of
// the program and 64 random bits.
std::filesystem::path zufallsnameDaneben(const std::filesystem::path& ziel);

// Creates a new file beside `ziel`, under a random name that nothing stood
// at before (a link or file found there is never followed or reused), writes
// the bytes to the disk and, where the file is kept by the system, gives it
// the mode, owner and group of `ziel` (as far as the system lets this user);
// without `ziel` it gets a new file's default mode. The new file's name, or
// the reason in `fehler`.
struct Neuanlage {
    std::filesystem::path name;
    int fehler = 0;
};
Neuanlage neueDateiDaneben(const std::filesystem::path& ziel, std::string_view bytes);

// Puts the new file in the place of `ziel` at once. With `alt` the old file
// stays under that name, so that it can be put back; a file that did not
// exist leaves nothing there. On Windows the old file's attributes and
// security settings pass to the new one.
int tauschen(const std::filesystem::path& neu, const std::filesystem::path& ziel, const std::filesystem::path& alt);

// Moves the file `von` to `nach`, replacing what stands there.
int verschieben(const std::filesystem::path& von, const std::filesystem::path& nach);

#ifndef _WIN32
// Writes all bytes to the open file and makes sure they reached the disk; the
// errno of the first failure, or 0.
int schreibeAlles(int datei, std::string_view bytes);

// A file with several names (hard links) is written in place, so that every
// name sees the new text: these read its bytes and write new ones over them.
// Only a regular file opens; a link is not followed. The errno, or 0.
int liesGanz(const std::filesystem::path& datei, std::string& bytes);
int schreibeVorOrt(const std::filesystem::path& datei, std::string_view bytes);

// Run as root (through sudo, say) in a player's folder, a file the program
// creates takes the owner and group of its folder, so that the player's own
// later runs may still write it. Otherwise nothing changes.
void eigentuemerDesOrdners(int datei, const std::filesystem::path& ziel);
#endif
