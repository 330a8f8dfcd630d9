#pragma once
// What every key of the player's game runs once the game has started. The one
// reader of the game's files: it runs them as the engine runs them at its
// start (wolfconfig_mp.cfg, then autoexec.cfg and whatever that runs), in the
// engine's console language (game-console facts: line ends, `;`, quotes,
// `//` and `/* */`, the 1023-byte cut, NUL, bytes above 127), and carries out
// the commands that change binds: bind, unbind, unbindall, exec, set and its
// kin, and vstr. Every question about the player's binds is answered here.
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "programm/spielart.h"
#include "grund/dateifehler.h"
#include "spiel/konsolenvariablen.h"

// Where a command stood.
struct Befehlsort {
    std::string datei;         // as the game names it in its folder: "wolfconfig_mp.cfg", "autoexec.cfg", ...
    std::uint64_t zeile = 0;   // its line, from 1; 0 for a command of no file
    std::uint64_t anfang = 0;  // its first byte in the file
    std::uint64_t ende = 0;    // the byte after it; its separator (`;` or line end) is not included
    std::string variable;      // not empty: it ran from this variable's text, through the vstr at the place above
};

// A command that set a key: a bind with a text, or one that freed the key
// (unbind, unbindall, a bind with an empty text).
struct Tastenschritt {
    Befehlsort ort;
    bool bindet = false;
};

// A key bound at the game's start.
struct Tastenbelegung {
    int taste = 0;       // the engine's key number
    std::string name;    // as the game writes it in its config
    std::string befehl;  // what pressing the key runs, as the game holds it
    std::string zeile;   // the command that bound it, as it stands (at most the 1023 bytes the game reads)
    Befehlsort ort;
    std::vector<Tastenschritt> frueher;  // earlier commands on this key, in the order they ran: overridden
    std::size_t fruehereBinds = 0;       // how many earlier binds there were, also past the kept ones
};

struct Spielbelegung {
    Spielart art = Spielart::OriginalDeutsch;
    std::vector<Tastenbelegung> tasten;  // every bound key, by key number
    std::optional<Dateifehler> fehler;   // wolfconfig_mp.cfg could not be read (a missing one is none)
    // Every file of the start that exists and could not be read (a folder, a
    // pipe, no permission), each once, in the order the start came to it;
    // wolfconfig_mp.cfg too. The game runs none of them either.
    std::vector<Dateifehler> unlesbar;
    bool abgebrochen = false;            // reading was cancelled: the picture is incomplete
    Konsolenvariablen variablen;

    const Tastenbelegung* belegung(int taste) const;
    // By a key name as `bind` reads it; none for a name the game refuses.
    const Tastenbelegung* belegung(std::string_view name) const;
    std::optional<std::string> variable(std::string_view name) const;
};

struct Leseweise {
    bool verlauf = true;  // keep the earlier commands of each key (the conflict check needs only the last)
    const std::atomic<bool>* abbrechen = nullptr;
    // Of each key's earlier commands at most this many, the latest: what a
    // window shows of a file that binds a key a million times stays small.
    std::size_t verlaufGrenze = static_cast<std::size_t>(-1);
    // Only of this key (its number), when one key is all that is asked about:
    // a removal keeps every earlier command of its key, and nothing of the others.
    std::optional<int> verlaufTaste = std::nullopt;
};

// Runs the game's files in the game folder (ending in its separator).
Spielbelegung Spielbelegunglesen(std::string_view spielpfad, Spielart art, const Leseweise& weise = {});

// The same over texts in place of files, by name; for tests and for files
// already in memory. A name that is not among them is a missing file.
Spielbelegung Spielbelegunglesen(const std::unordered_map<std::string, std::string>& dateien, Spielart art,
                                 const Leseweise& weise = {});

// The console keys of the port: the keys that cl_consoleKeys names (by name,
// character or 0xNN), by key number.
std::vector<int> Konsolentasten(const Spielbelegung& belegung);
