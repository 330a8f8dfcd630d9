#pragma once
// The system's steps of replacing a file: a new file created beside it, the
// old file kept under a second name, and the moves that put a file in place.
// Failures are errno values.
#include <filesystem>
#include <string>
#include <string_view>

// Creates a new file beside `ziel` under a name that says it is the new text
// of `ziel` and that nothing stood at before (hilfsdateien.h; a link or file
// found there is never followed or reused), writes the bytes to the disk and,
// where the file is kept by the system, gives it the mode, owner and group of
// `ziel` (as far as the system lets this user); without `ziel` it gets a new
// file's default mode. The new file's name, or the reason in `fehler`.
struct Neuanlage {
    std::filesystem::path name;
    int fehler = 0;
};
Neuanlage neueDateiDaneben(const std::filesystem::path& ziel, std::string_view bytes);

// The same under the name `name`, which must be free, with the rights of `vorbild`.
Neuanlage neueDateiAn(const std::filesystem::path& name, const std::filesystem::path& vorbild,
                      std::string_view bytes);

// Puts the new file in the place of `ziel` at once. With `alt` the old file
// stays under that name as well, so that it can be put back; a file that did
// not exist leaves nothing there. The name `ziel` names the old file or the
// new one at every moment: elsewhere the old file gets its second name (a
// link, or a copy with its rights where the file system has no links) before
// the new one takes its place; on Windows ReplaceFileW does both in one call
// and passes the old file's attributes and security settings to the new one.
int tauschen(const std::filesystem::path& neu, const std::filesystem::path& ziel, const std::filesystem::path& alt);

// Moves the file `von` to `nach`, replacing what stands there.
int verschieben(const std::filesystem::path& von, const std::filesystem::path& nach);

#ifdef _WIN32
// The errno value of a Windows error code, for the reason in a message.
int windowsFehler(unsigned long code);
#else
// Writes all bytes to the open file and makes sure they reached the disk; the
// errno of the first failure, or 0.
int schreibeAlles(int datei, std::string_view bytes);

// A file with several names (hard links) is written in place, so that every
// name sees the new text: these read its bytes and write new ones over them.
// Only a regular file opens; a link is not followed. The errno, or 0.
int liesGanz(const std::filesystem::path& datei, std::string& bytes);
int schreibeVorOrt(const std::filesystem::path& datei, std::string_view bytes);

// Run as root (through sudo, say) in a player's folder, a file or folder the
// program creates takes the owner and group of its folder, so that the
// player's own later runs may still write it. Otherwise nothing changes.
void eigentuemerDesOrdners(int datei, const std::filesystem::path& ziel);
#endif
