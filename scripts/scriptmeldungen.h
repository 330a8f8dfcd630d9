#pragma once
// The message boxes of the script windows: catalog lines, and the fixed German
// texts of the chat and name-change windows, which read the same in both
// languages.
#include "grund/meldung.h"
#include "programm/programmzustand.h"

// Catalog lines of the labels that name the script windows' boxes in a message.
inline constexpr std::size_t kTastenbelegungLabel = 31;
inline constexpr std::size_t kWechselLabel = 68;
inline constexpr std::size_t kAusfuehrenLabel = 69;
inline constexpr std::size_t kChatzeileLabel = 76;

// Asks whether the script is to be generated; on No shows the notice that it
// was abandoned. True for Yes.
bool bestaetigt(Meldungsgeber& melder, const Meldung& frage, const Meldung& abgebrochen);

Meldung generierenFrage(const Programmzustand& zustand);
Meldung abgebrochenHinweis(const Programmzustand& zustand);
// The title is catalog line 43 where the window sets one, else the program title.
Meldung tasteFehltWarnung(const Programmzustand& zustand, bool mitTitel);
Meldung radioeintragFehltFehler(const Programmzustand& zustand);
Meldung namenFehlenWarnung(const Programmzustand& zustand);

Meldung festeGenerierenFrage();
Meldung festerAbgebrochenHinweis();
Meldung chattextFehltWarnung();
Meldung chattasteFehltWarnung();
