#pragma once
// The player's binds as the key-bindings window shows them: every key that the
// game has bound once it has started (spiel/spielbelegung, the one reader of
// the game's files), which of them are the program's own, and each key's state.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "programm/spielart.h"
#include "grund/dateifehler.h"
#include "grund/meldung.h"
#include "spiel/spielbelegung.h"

// How a key stands at the game's start.
enum class Tastenzustand {
    OhneName,  // the game has no name for the key: it cannot be bound
    Frei,      // nothing binds it
    Spiel,     // bound, not by the program
    Programm,  // bound by the program
    Mehrfach,  // bound, and earlier binds of it are overridden: the game runs the last
};

struct Bindeintrag : Tastenbelegung {
    bool eigen = false;  // the program wrote it
};

// Above this size wolfconfig_mp.cfg is not drawn. The game's own holds a few
// kilobytes; reading a file far beyond any real one would only keep the
// window waiting.
inline constexpr std::uintmax_t kBelegungHoechstgroesse = std::uintmax_t{16} << 20;

struct Belegungsstand {
    Spielart art = Spielart::OriginalDeutsch;
    std::vector<Bindeintrag> eintraege;  // by key number
    // When no binds are known: wolfconfig_mp.cfg could not be read, is larger
    // than kBelegungHoechstgroesse (its size), or the memory ran out reading
    // the game's files.
    std::optional<Dateifehler> fehler;
    std::optional<std::uintmax_t> zuGross;
    bool speichermangel = false;
    // Files of the start that exist and could not be read (Spielbelegung::unlesbar);
    // the binds stand without them, as in the game.
    std::vector<Dateifehler> unlesbar;

    // The key's bind, by any name the game reads for it; none when it is free.
    const Bindeintrag* bindDer(std::string_view taste) const;
    Tastenzustand zustand(std::string_view taste) const;
};

// What the window says in place of the picture when no binds are known: the
// file (its full name) that could not be read, that is too large to draw, or
// whose reading ran out of memory. None when the binds are known.
std::optional<Meldung> Belegungsfehler(const Belegungsstand& stand, std::string_view datei,
                                       std::string_view catalogdatei);

// Where a bind was set, as the window names it: the file and its line, and
// the variable whose text made it.
std::string ortstext(const Befehlsort& ort, std::string_view catalogdatei);

// Of each key's earlier binds the window keeps the latest this many; a removal
// reads every one of them anew.
inline constexpr std::size_t kGezeigteFruehere = 16;

// The game's picture of the folder (ending in its separator), with the record
// of the program's own binds from its settings folder and the commands that
// only the program writes (the window list's). Reads nothing of a
// wolfconfig_mp.cfg larger than kBelegungHoechstgroesse; an exhausted memory
// ends the reading, never the program.
Belegungsstand Belegunglesen(std::string_view spielpfad, Spielart art, const std::filesystem::path& einstellungsordner,
                             std::span<const std::string_view> eigeneBefehle = {},
                             const std::atomic<bool>* abbrechen = nullptr);
