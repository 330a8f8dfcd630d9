#pragma once
// Freeing a key: the commands that bind it at the game's start are taken out of
// the files they stand in (wolfconfig_mp.cfg, autoexec.cfg or a file that runs),
// each with its separator; every other command and byte stays as it was.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "programm/programmzustand.h"
#include "grund/meldung.h"
#include "spiel/laufendeprogramme.h"

// The bytes of one file without the commands at these byte ranges (start and
// end of each command, separator not included). A command that fills its line
// goes with its line end, one followed by `;` with that `;`, the last of a line
// with the `;` before it.
std::string ohneBefehle(std::string_view bytes, std::vector<std::pair<std::uint64_t, std::uint64_t>> befehle);

// At most this many commands are shown in the question; the rest are counted.
inline constexpr std::size_t kGezeigteZeilen = 20;
// Of each, at most this much: the game reads no more of a line anyway.
inline constexpr std::size_t kGezeigteLaenge = 200;

// Shows the commands that bind the key and asks whether to remove them; on Yes,
// and when the game is not running or the player wants it all the same,
// rewrites each file without them through the same replacement as every other
// write: all or nothing, its protection and mode kept. A file that changed
// while the question was open is left alone and reported. A bind that a
// variable's text makes is named with where it runs and left. True when a
// file was rewritten.
bool Bindentfernen(Meldungsgeber& melder, const Programmliste& programme, const Programmzustand& zustand,
                   std::string_view taste);
