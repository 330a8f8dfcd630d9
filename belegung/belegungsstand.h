#pragma once
// wolfconfig_mp.cfg as the key-bindings window shows it: every bind and, for
// each key, which binds are its own.
#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "belegung/bindeintraege.h"
#include "grund/dateifehler.h"
#include "grund/pfad.h"

// How a key stands in the file.
enum class Tastenzustand {
    OhneName,  // the game has no name for the key: it cannot be bound
    Frei,      // no line binds it
    Spiel,     // one line binds it, not with a command of the program
    Programm,  // one line binds it with a command of the program
    Mehrfach,  // several lines bind it; the game runs the last
};

struct Belegungsstand {
    std::vector<Bindeintrag> eintraege;  // in file order
    // For each key (tastenschluessel), the positions of its binds in eintraege.
    std::unordered_map<std::string, std::vector<std::size_t>> jeTaste;
    std::optional<Dateifehler> fehler;  // the file could not be read: no binds are known

    // The binds of the key, in file order.
    std::vector<const Bindeintrag*> bindsDer(std::string_view taste) const;
    Tastenzustand zustand(std::string_view taste) const;
};

// The binds of the bytes, gathered by key.
Belegungsstand Belegung(std::string_view bytes, const std::atomic<bool>* abbrechen = nullptr);

// The whole file's bytes, or why it could not be read. When `abbrechen`
// becomes true the reading stops and the bytes are incomplete.
struct Dateiinhalt {
    std::string bytes;
    std::optional<Dateifehler> fehler;
};
Dateiinhalt Dateilesen(const Dateipfad& pfad, const std::atomic<bool>* abbrechen = nullptr);

// Reads and takes apart wolfconfig_mp.cfg; a missing file has no binds.
Belegungsstand Belegunglesen(const Dateipfad& pfad, const std::atomic<bool>* abbrechen = nullptr);
