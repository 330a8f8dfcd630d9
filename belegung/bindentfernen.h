#pragma once
// Freeing a key: the commands that bind it at the game's start are taken out of
// the files they stand in (wolfconfig_mp.cfg, autoexec.cfg or a file that runs),
// each with its separator; every other command and byte stays as it was.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "programm/programmzustand.h"
#include "grund/meldung.h"
#include "grund/nebenlauf.h"
#include "spiel/laufendeprogramme.h"

using Befehlsbereiche = std::vector<std::pair<std::uint64_t, std::uint64_t>>;

// The bytes of one file without the commands at these byte ranges (start and
// end of each command, separator not included). A command that fills its line
// goes with its line end, one followed by `;` with that `;`, the last of a line
// with the `;` before it.
std::string ohneBefehle(std::string_view bytes, Befehlsbereiche befehle);

// The question shows at most this many commands, the rest counted, and of
// each at most this many bytes: so that it lies on a screen of 640 x 400
// (1280 x 800 at twice the scale) with its buttons, even for commands
// without a blank to break them at. The key-bindings window's list shows
// every command whole.
inline constexpr std::size_t kGezeigteZeilen = 8;
inline constexpr std::size_t kGezeigteLaenge = 48;

// What the reading step of a removal found.
struct Entfernung {
    std::optional<Meldung> meldung;  // the removal ends with this box: a file could not be read, a vstr binds the key
    std::optional<Meldung> frage;    // the commands shown: Yes removes them; none when nothing binds the key
    struct Datei {
        std::string pfad;
        std::string bytes;  // as they were read: a file that holds others by then is left alone
        Befehlsbereiche befehle;
    };
    std::vector<Datei> dateien;
};

// Reads the game's files and finds every command that binds the key at the
// game's start, the earlier ones it overrides too. Runs off the window's thread.
Entfernung Entfernungvorbereiten(const Programmzustand& zustand, std::string_view taste);

struct Entfernungsergebnis {
    bool geschrieben = false;        // a file was rewritten
    std::optional<Meldung> meldung;  // what went wrong
};

// Rewrites each file without the commands, through the same replacement as
// every other write: all or nothing, its protection and mode kept. Every
// file's lock is held from the look at it to the end of the writes; a file
// that changed since it was read is left alone and reported. Runs off the
// window's thread.
Entfernungsergebnis Entfernungschreiben(const Entfernung& entfernung, std::string_view catalogdatei);

// The whole removal: reads through `lauf`, shows the commands that bind the
// key and asks whether to remove them; on Yes, and when the game is not
// running or the player wants it all the same, writes through `lauf`. A bind
// that a variable's text makes is named with where it runs and left. Every
// box is shown on the caller's thread, and no lock is held while one is open.
// `fertig` learns whether a file was rewritten. The melder, the program list
// and the runner must outlive the removal.
void Bindentfernen(Meldungsgeber& melder, const Programmliste& programme, const Programmzustand& zustand,
                   std::string_view taste, Nebenlauf& lauf, std::function<void(bool geschrieben)> fertig);
