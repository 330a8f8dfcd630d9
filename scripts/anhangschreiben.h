#pragma once
// The step every script generation ends with: its bind lines appended to the
// game's configuration in one go.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grund/meldung.h"
#include "programm/programmzustand.h"
#include "grund/textdatei.h"
#include "scripts/bindzeile.h"


// Shows the error box, naming the file and the reason, when a write failed.
// True when it succeeded.
bool geschrieben(Meldungsgeber& melder, std::string_view catalogdatei, const std::optional<Dateifehler>& fehler);

// Shows the box naming the file when one of its lines is longer than the game
// reads whole. True when the game reads each of them whole.
bool ganzLesbar(Meldungsgeber& melder, std::string_view catalogdatei, std::string_view datei,
                const std::vector<std::string>& zeilen);

// What a generation wrote: its bind lines in order, without line ends. None
// when nothing was written.
using Geschrieben = std::optional<std::vector<std::string>>;

// Appends the block of the pairs to wolfconfig_mp.cfg in the game directory.
// Its bind lines when it landed; otherwise the error box was shown and the file
// is as it was. A line that the game would not read whole is not written. A
// record of the binds (eigenebinds.h) that cannot be written is named in a
// box after the lines landed.
Geschrieben Anhangschreiben(Meldungsgeber& melder, const Programmzustand& zustand, bool leerzeile,
                     const std::vector<Bindpaar>& paare);
