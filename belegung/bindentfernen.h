#pragma once
// Taking a key's bind lines out of wolfconfig_mp.cfg. Every line that binds the
// key in any form (quoted or bare, in any letter case) goes as a whole, with its
// line end; every other byte of the file stays as it was.
#include <string>
#include <string_view>
#include <vector>

#include "app/programmzustand.h"
#include "belegung/bindeintraege.h"
#include "grund/meldung.h"
#include "spiel/laufendeprogramme.h"

// The lines of the bytes that bind the key, each once, in file order.
std::vector<Bindeintrag> Bindzeilen(std::string_view bytes, std::string_view taste);

// The bytes without those lines.
std::string ohneBindzeilen(std::string_view bytes, const std::vector<Bindeintrag>& zeilen);

// At most this many lines are shown in the question; the rest are counted.
inline constexpr std::size_t kGezeigteZeilen = 20;

// Reads the file, shows the key's bind lines and asks whether to remove them;
// on Yes, and when the game is not running or the player wants it all the same,
// rewrites the file without them through the same replacement as every other
// write: all or nothing, its protection and mode kept. A file that changed
// while the question was open is left alone and reported. True when the file
// was rewritten.
bool Bindentfernen(Meldungsgeber& melder, const Programmliste& programme, const Programmzustand& zustand,
                   std::string_view taste);
