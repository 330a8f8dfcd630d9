#pragma once
// The two game files the editor shows, the caption that records which one is
// open, reading a file into the editor's text and the save flow.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "grund/cp1252.h"
#include "spiel/laufendeprogramme.h"
#include "grund/meldung.h"
#include "programm/programmzustand.h"
#include "grund/textdatei.h"


inline constexpr std::string_view kEditorTitel = "Minieditor";
inline constexpr std::string_view kConfigTitel = "Minieditor - wolfconfig_mp.cfg";
inline constexpr std::string_view kAutoexecTitel = "Minieditor - autoexec.cfg";

// Catalog lines of the save question and of the notice after declining it.
inline constexpr std::size_t kSpeichernFrage = 44;
inline constexpr std::size_t kSpeichernFrageTitel = 45;
inline constexpr std::size_t kNichtGespeichert = 46;
inline constexpr std::size_t kNichtGespeichertTitel = 47;

// The largest file the editor opens. The game's configuration files hold a
// few kilobytes; a file beyond this is no configuration file and would only
// stall the editor's text box.
inline constexpr std::uintmax_t kEditorHoechstgroesse = 1 << 20;

// The game file that an editor caption names; none for any other caption.
std::optional<std::string_view> dateiZumTitel(std::string_view titel);

// What the editor saw of a file: whether it was there and could be read, and
// a fingerprint of its bytes. Two stands are equal when the file was not
// changed in between (by the game, a script window or anyone else).
struct Dateistand {
    enum class Art { Fehlt, Gelesen, Unlesbar } art = Art::Fehlt;
    std::uintmax_t groesse = 0;
    std::uint64_t pruefsumme = 0;
    bool operator==(const Dateistand&) const = default;
};

// The reason given for a file that could not be read when the editor loaded it.
inline constexpr std::string_view kNichtGelesen = "The file could not be read when it was loaded";

// The stand of bytes as the editor read or wrote them.
Dateistand gelesenerStand(std::string_view bytes);

struct Editorinhalt {
    std::string text;                   // Ladetext of the file's lines
    std::optional<Dateifehler> fehler;  // the file could not be read: the text is empty
    Dateistand stand;                   // what was read, to be compared before saving
    std::optional<std::uintmax_t> zuGross;  // the size of a file beyond kEditorHoechstgroesse
};

// Reads the file line by line into the editor's text. A file that cannot be
// read to its end, or is larger than the editor opens, gives an empty text,
// never a part of the file.
Editorinhalt Editortextlesen(const Dateipfad& pfad);

// The box for a file too large for the editor, naming its size and the limit.
Meldung zuGrossMeldung(std::string_view pfad, std::uintmax_t groesse, std::string_view catalogdatei);

enum class Speicherergebnis {
    Gespeichert,       // the file holds the editor's text
    NichtGespeichert,  // nothing was written; the editor keeps its text
    NeuLaden,          // the player wants the file as it now is on the disk
};

// Asks whether to save; on Yes writes as Editorschreiben does.
Speicherergebnis Editorspeichern(Meldungsgeber& melder, const Programmliste& programme,
                                 const Programmzustand& zustand, std::string_view titel,
                                 const Cp1252Umwandlung& text, Dateistand& geladen);

// Rewrites the file that the caption names with the text and CR LF; a text
// larger than kEditorHoechstgroesse with it is refused, as it would be on
// opening. Never
// writes over what the editor has not seen: a file that was there but could
// not be read is not saved over, and a file changed on the disk since
// `geladen` makes the player choose between loading it anew, overwriting it
// and keeping things as they are; one removed since is created. Text that
// Windows-1252 cannot hold and a failed write are reported; the file then
// stays as it was. wolfconfig_mp.cfg is rewritten while the game runs only
// when the player wants it all the same. After a save, `geladen` holds the
// stand written.
Speicherergebnis Editorschreiben(Meldungsgeber& melder, const Programmliste& programme,
                                 const Programmzustand& zustand, std::string_view titel,
                                 const Cp1252Umwandlung& text, Dateistand& geladen);

// Before the editor's text goes: another file is loaded, or the window closes
// in any way but "Beenden (o. Speichern)". Text without unsaved changes goes
// at once; changed text asks Save, Discard or Cancel. Save writes as
// Editorschreiben does. True when the text may go: it was saved or discarded,
// or the player chose to load the changed file anew; false keeps the editor
// and its text as they are.
bool Editorverlassen(Meldungsgeber& melder, const Programmliste& programme, const Programmzustand& zustand,
                     std::string_view titel, bool geaendert, const Cp1252Umwandlung& text, Dateistand& geladen);
