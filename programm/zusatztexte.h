#pragma once
// Messages of the program that the catalog has no line for: failures of file
// access and text that the game files cannot hold. German with the German
// catalog, English with every other (deutscherCatalog). Texts are Windows-1252 bytes.
#include <string>
#include <string_view>
#include <vector>

#include "grund/meldung.h"
#include "grund/textdatei.h"

enum class Zusatztext {
    SchreibfehlerTitel,   // title of every file failure
    Schreibfehler,        // %1 file, %2 reason: could not be written, nothing changed
    Lesefehler,           // %1 file, %2 reason: does not exist yet or cannot be read
    AliasquelleFehlt,     // %1 file: the alias source is missing or unreadable, copy kept
    ZeichenTitel,         // title of the message below
    Zeichen,              // %1 character: Windows-1252 cannot hold it, nothing written
    PfadZeichen,          // %1 character: the chosen folder's path cannot be stored
    AliasquelleOhneVersion,  // %1 file, %2 version line: the alias source is damaged, copy kept
    NamensdateienAlt,     // %1 file, %2 reason: no name-change file was changed
    SpielLaeuftTitel,     // title of the message below
    SpielLaeuft,          // %1 file: the running game will overwrite it; write anyway?
    AutoexecAnlegenTitel, // title of the message below
    AutoexecAnlegen,      // %1 folder: it holds the game's files but no autoexec.cfg; create one?
    FeldZeichen,          // %1 box, %2 character, %3 reason: the console cannot hold it there
    Namensfeld,           // %1 number: a name box as the player knows it
    Zeilenumbruch,        // the characters named in FeldZeichen
    Tabulator,
    Steuerzeichen,        // %1 code
    Anfuehrungszeichen,
    Semikolon,
    Schraegstriche,
    FremdesZeichen,       // %1 code
    GrundZeichensatz,     // the reasons in FeldZeichen
    GrundSteuerzeichen,
    GrundAnfuehrungszeichen,
    GrundSemikolon,
    GrundKommentar,
    SpielordnerRahmen,    // the settings window's game folder part
    SpielordnerAendern,   // its button
    SpielordnerTipp,      // the button's tooltip
    KonsolentasteTitel,   // title of the message below
    Konsolentaste,        // the key pressed opens the game's console; choose another
    TastaturFranzoesisch, // the further in-game layouts of the settings window
    TastaturItalienisch,
    TastaturSpanisch,
    TastaturPort,         // the open-source port, which follows the desktop's layout
    GrundLeerzeichen,     // a tab, another control character or a byte above 127
    GrundUndruckbar,      // DEL
    SichtbaresZeichen,    // %1 the character, %2 code
    SchraegstrichStern,
    Rueckstrich,
    GrundSternkommentar,
    GrundRueckstrich,
    Fremdzeichenfrage,    // %1 box, %2 character, %3 reason, %4 spelling: write that instead?
    FremdzeichenText,     // the reasons in Fremdzeichenfrage
    FremdzeichenName,
    LaengeTitel,          // title of the two messages below
    Laenge,               // %1 box, %2 limit: the game carries no more characters
    Zeilenlaenge,         // %1 file, %2 length, %3 limit: the game would cut the line
    EditorZuGross,        // %1 file, %2 its size, %3 the limit, in bytes
    EditorUngelesen,      // %1 file, %2 reason: it could not be read, so the editor does not save over it
    EditorGeaendertTitel, // title of the message below
    EditorGeaendert,      // %1 file: changed on the disk since it was loaded; reload, overwrite or cancel
    SpielordnerSuche,     // the directory window's drive list while the search for the game runs
    NichtZurueck,         // %1 file, %2 reason, %3 the files that kept their new text (NichtZurueckDatei lines)
    BelegungTitel,        // the key-bindings window and its entry in the start window's menu
    BelegungFrei,         // the picture's legend: no line binds the key
    BelegungSpiel,        // one line binds it, not with a command of the program
    BelegungProgramm,     // one line binds it with a command of the program
    BelegungMehrfach,     // several lines bind it
    BelegungOhneName,     // the game has no name for the key
    BelegungSpalteTaste,  // the columns of the list of binds
    BelegungSpalteBefehl,
    BelegungSpalteHerkunft,
    BelegungVonSpiel,     // the origin column's two values
    BelegungVonProgramm,
    BelegungEntfernen,    // the remove button
    BelegungSchliessen,   // the close button
    BelegungEntfernenFrage,  // %1 key, %2 file, %3 lines: remove these lines?
    BelegungGeaendert,    // %1 file: it changed meanwhile, nothing was removed
    BelegungTasteFrei,    // %1 key: nothing binds it
    BelegungTasteFuehrtAus,  // %1 key, %2 command: what pressing it runs
    BelegungTasteMehrfach,   // %1 key, %2 count, %3 command: the game runs the last line
    BelegungLaedt,        // %1 file: it is being read
    BelegungWeitereZeilen,   // %1 count: lines that the question does not show
    Geschrieben,          // %1 lines: what the last script appended
    BelegungKeineTaste,   // nothing chosen yet
    KonfliktGewinnt,      // %1 file: its bind runs after wolfconfig_mp.cfg and wins over any bind appended there
    TasteUnbekanntTitel,  // title of the message below
    TasteUnbekannt,       // %1 box, %2 key name: the player's game knows no key of that name
    BelegungUeberVariable,   // %1 key, %2 variable, %3 file, %4 line: bound through vstr, not removable here
    BelegungOrt,          // %1 file, %2 line: where a bind was set
    TasteEsc,             // Esc opens the game's menu; a bind on it never runs
    Gesperrt,             // %1 file: another instance of the program is writing it; nothing changed
    AufraeumenTitel,      // title of the two messages below
    Aufgeraeumt,          // %1 steps: what an interrupted write left was put in order
    AufgeraeumtNichtGeschrieben,  // %1 file, %2 steps: the same, found before a write, which did not happen
    AufraeumenZurueckgelegt,  // the steps: %1 file, %2 copy: its old text was put back
    AufraeumenKopieEntfernt,  // %1 file, %2 copy: the file is whole, the copy went
    AufraeumenNeueEntfernt,   // %1 file: it had just been created and went again
    AufraeumenNichtZurueck,   // %1 file, %2 copy, %3 reason: could not be put back
    AufraeumenNichtEntfernt,  // %1 file, %2 reason: could not be removed
    NichtZurueckDatei,    // %1 file, %2 where its old text lies: a line of NichtZurueck
    EinstellungenBeschaedigtTitel,  // title of the message below
    EinstellungenBeschaedigt,  // %1 line, %2 settings file: it holds a control character; first run follows
    Plattform,            // the About window's line under the version: the system the program runs on
    EditorUngespeichertTitel,  // title of the question below
    EditorUngespeichert,  // %1 file: the editor's changes are not saved; save, discard or cancel
    Ordner,               // %1 file, %2 reason: a folder stands in its place, nothing is read or written there
    BelegungZuGross,      // %1 file, %2 its size, %3 the limit, in bytes: too large to draw
    EditorTextZuGross,    // %1 file, %2 the text's size, %3 the limit, in bytes: not saved
    Speichermangel,       // %1 file: the memory ran out while reading it; nothing changed
    TasteDoppelt,         // %1 box, %2 later box, %3 key: both name that key; use it for both?
    EigeneBindsNichtGemerkt,  // %1 file, %2 reason: the script was written, its binds not recorded: they count as the player's
    AufraeumenKopieBehalten,  // a repair step: %1 file, %2 copy: the file is not proven whole, the copy stays
};

std::string zusatztext(Zusatztext text, std::string_view catalogdatei);
// How many there are: the values of Zusatztext run from 0 to one below it.
std::size_t zusatztextanzahl();

// %1, %2 ... replaced by the arguments, in one pass.
std::string einsetzen(std::string_view muster, std::initializer_list<std::string_view> werte);

// The error box for a file that could not be written; `text` says what that
// left as it was, with the file as %1 and the reason as %2. When not all could
// be put back, the box names every file that changed and where its old text
// lies. Another instance writing the file, and what an interrupted write had
// left, have boxes of their own.
Meldung schreibfehlerMeldung(const Dateifehler& fehler, std::string_view catalogdatei,
                             Zusatztext text = Zusatztext::Schreibfehler);
// The box that says what was put in order after an interrupted write.
Meldung aufraeumMeldung(const std::vector<Aufraeumschritt>& schritte, std::string_view catalogdatei);
// The box for a record of the program's own binds that could not be written
// after the script was: the binds will count as the player's.
Meldung eigeneBindsMeldung(const Dateifehler& fehler, std::string_view catalogdatei);
// The box for a settings file whose line `zeile` holds a control character.
Meldung beschaedigtMeldung(std::string_view einstellungsdatei, int zeile, std::string_view catalogdatei);
// The error box for a file that could not be read; a folder in its place is named as one.
Meldung lesefehlerMeldung(const Dateifehler& fehler, std::string_view catalogdatei);
// The box for a read that ran out of memory.
Meldung speichermangelMeldung(std::string_view pfad, std::string_view catalogdatei);
// The box for a typed character that Windows-1252 cannot hold.
Meldung zeichenMeldung(char32_t zeichen, std::string_view catalogdatei);
