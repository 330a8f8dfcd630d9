#pragma once
// The names of the program's own files beside a file it writes. Each says
// what it is and which file it belongs to, so that what an interrupted write
// left behind can be told apart from everything else in the folder:
//   <file>.quorvel-neu-<16 hex digits>   the new text, written before it takes the file's place
//   <file>.quorvel-alt-<16 hex digits>   the old text (a second link, or a copy), kept until the write is done
//   <file>.quorvel-satz-<16 hex digits>  the note of a set of files being put in place (see satzvermerk.h)
//   <file>.quorvel-sperre                the lock of the file (see dateisperre.h)
// Only the helper files of a file the program writes are its own: a name
// that only looks like one beside any other file is the player's.
#include <cstdint>
#include <filesystem>
#include <optional>

enum class Hilfsart { Neu, Alt, Satz, Sperre };

// The name of the helper file of `ziel`; the lock's name carries no number.
std::filesystem::path hilfsname(const std::filesystem::path& ziel, Hilfsart art, std::uint64_t nummer = 0);

// 64 random bits: a name nobody can guess.
std::uint64_t zufallszahl();

// What a name in a folder is, when it is one of the program's own.
struct Hilfsdatei {
    std::filesystem::path ziel;  // the file it belongs to
    Hilfsart art;
    std::uint64_t nummer;
};
std::optional<Hilfsdatei> hilfsdatei(const std::filesystem::path& pfad);

// Whether the program writes a file of this name: in the game folder
// wolfconfig_mp.cfg, autoexec.cfg, the alias copy and the name-change files,
// beside the settings the settings file and the record of own binds.
bool programmdatei(const std::filesystem::path& datei);
