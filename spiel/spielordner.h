#pragma once
// Preparation of the game directory at every start: autoexec.cfg must run the
// alias file, and the game directory must hold the current alias file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "grund/meldung.h"
#include "programm/programmzustand.h"
#include "spiel/spieldateien.h"
#include "grund/textdatei.h"

inline constexpr std::string_view kExeczeile = "exec \"bindalias_rtcw.cfg\"";
inline constexpr std::string_view kAliasversion = "//05";

// Whether some field of the start script contains the exec line; nothing when
// the file cannot be opened or read. Reads in bounded memory.
std::optional<bool> Autoexecpruefen(std::string_view pfad);

// Appends an empty line and the exec line, unless the file holds it by then.
std::optional<Dateifehler> Autoexecergaenzen(std::string_view pfad);

// The first field of the alias copy, as far as it matters for the marker (at
// most one byte longer than the marker); nothing when the file is missing,
// empty or unreadable.
std::optional<std::string> Aliasversionlesen(std::string_view pfad);

// Rewrites the copy from the source, field by field, one line per field. The
// source is read whole first and the copy replaced at once, so a missing
// source never empties the copy, and neither does a damaged one: a source
// whose first field is not the version marker (an empty one too) is not copied.
struct Aliaskopierfehler {
    enum class Art { QuelleUnlesbar, QuelleOhneVersion, KopieNichtGeschrieben } art;
    Dateifehler fehler;
};
std::optional<Aliaskopierfehler> Aliaskopieren(const Dateipfad& quelle, const Dateipfad& kopie);

// The whole preparation with its notices, for the game directory of the state.
// First, what an interrupted write left there is put in order (aufraeumen.h).
void Spielordnervorbereitung(const Programmzustand& zustand, const std::filesystem::path& programmordner,
                             Meldungsgeber& meldungen);
