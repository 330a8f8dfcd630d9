#pragma once
// The two game files the editor shows, the caption that records which one is
// open, reading a file into the editor's text and the save flow.
#include <optional>
#include <string>
#include <string_view>

#include "grund/cp1252.h"
#include "spiel/laufendeprogramme.h"
#include "grund/meldung.h"
#include "app/programmzustand.h"
#include "grund/textdatei.h"


inline constexpr std::string_view kEditorTitel = "Minieditor";
inline constexpr std::string_view kConfigTitel = "Minieditor - wolfconfig_mp.cfg";
inline constexpr std::string_view kAutoexecTitel = "Minieditor - autoexec.cfg";

// Catalog lines of the save question and of the notice after declining it.
inline constexpr std::size_t kSpeichernFrage = 44;
inline constexpr std::size_t kSpeichernFrageTitel = 45;
inline constexpr std::size_t kNichtGespeichert = 46;
inline constexpr std::size_t kNichtGespeichertTitel = 47;

// The game file that an editor caption names; none for any other caption.
std::optional<std::string_view> dateiZumTitel(std::string_view titel);

struct Editorinhalt {
    std::string text;                   // Ladetext of the file's lines
    std::optional<Dateifehler> fehler;  // the file could not be read: the text is empty
};

// Reads the file line by line into the editor's text. A file that cannot be
// read to its end gives an empty text, never a part of the file.
Editorinhalt Editortextlesen(std::string_view pfad);

// Asks whether to save; on Yes rewrites the file that the caption names with
// the text and CR LF. Text that Windows-1252 cannot hold and a failed write are
// reported; the file then stays as it was. wolfconfig_mp.cfg is rewritten
// while the game runs only when the player wants it all the same.
void Editorspeichern(Meldungsgeber& melder, const Programmliste& programme, const Programmzustand& zustand, std::string_view titel,
                     const Cp1252Umwandlung& text);
