#pragma once
// The bind commands of wolfconfig_mp.cfg, found as the game reads the file:
// a line ends at LF, CR LF or a lone CR; `;` outside double quotes separates
// commands; `//` outside quotes ends the command; the command's name and the
// key name are matched without regard to letter case. Each bind remembers the
// bytes of its line, so that the line can be taken out of the file unchanged.
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Bindeintrag {
    std::uint64_t anfang = 0;  // the line's first byte
    std::uint64_t ende = 0;    // the byte after its line end
    std::uint64_t zeile = 0;   // the line's number, from 1
    std::string taste;         // the key as the line names it, without quotes
    std::string befehl;        // what pressing the key runs
    bool eigen = false;        // it runs a command that the program's scripts bind
};

// The key a name stands for: letter case plays no part and "SEMICOLON" is ";".
std::string tastenschluessel(std::string_view name);

// Every bind of the bytes, in file order; a line holding several binds gives
// several entries with the same bytes. A bind that only names a key (and so
// only shows its binding) binds nothing. When `abbrechen` becomes true the
// search stops and the result is incomplete.
std::vector<Bindeintrag> Bindeintraege(std::string_view bytes, const std::atomic<bool>* abbrechen = nullptr);
