/*
 * Keeps a German and an English text for each Zusatztext value in one table whose row position
 * equals the value. zusatztext picks one text per call, German when deutscherCatalog says the
 * catalog file is German. einsetzen fills the numbered placeholders. The Meldung builders fetch a
 * text, fill in paths, reasons or step lists, and pair it with a title, a symbol and an OK button.
 * A compile-time check keeps the table's order in step with the enum, and lookup by index depends
 * on that check.
 */
#include "programm/zusatztexte.h"

#include <iterator>

#include "programm/catalog.h"
#include "grund/cp1252.h"

namespace {

// One row of the table: the value it belongs to and its two texts. Lookup never reads the value;
// it finds a row by its position alone.
struct Eintrag {
    // Only inDerFolgeDerWerte reads this field, to prove that the row sits at the index equal to
    // this value.
    Zusatztext text;
    // The texts are Windows-1252 bytes written as hex escapes. After an escape followed by a
    // letter that is also a hex digit, the literal is split, as in "\xF6" "ffnet". Without the
    // split, the escape would take in those letters and no longer name the one byte.
    std::string_view deutsch;
    // Returned for every catalog for which deutscherCatalog is false, not just an English one.
    std::string_view englisch;
};

// One entry per value of Zusatztext, in its order: a new value and its texts
// go at the end of both.
constexpr Eintrag kTexte[] = {
    {Zusatztext::SchreibfehlerTitel, "Dateifehler", "File error"},
    {Zusatztext::Schreibfehler, "Die Datei %1 konnte nicht geschrieben werden. Sie bleibt, wie sie war.\r\n\r\nGrund: %2",
     "The file %1 could not be written. It was left as it was.\r\n\r\nReason: %2"},
    {Zusatztext::Lesefehler, "Die Datei %1 gibt es noch nicht, oder sie kann nicht gelesen werden. Beim Speichern wird sie "
     "angelegt.\r\n\r\nGrund: %2",
     "The file %1 does not exist yet or cannot be read. Saving will create it.\r\n\r\nReason: %2"},
    {Zusatztext::AliasquelleFehlt, "Die Datei %1 fehlt oder kann nicht gelesen werden. Die Aliasdatei im Spielordner wurde nicht "
     "ersetzt. Bitte installiere das Programm neu.",
     "The file %1 is missing or cannot be read. The alias file in the game directory was not "
     "replaced. Please reinstall the program."},
    {Zusatztext::ZeichenTitel, "Zeichen nicht m\xF6glich", "Character not possible"},
    {Zusatztext::Zeichen, "Das Zeichen %1 kann in den Dateien des Spiels nicht gespeichert werden. Bitte entferne es; "
     "es wurde nichts geschrieben.",
     "The character %1 cannot be stored in the game's files. Please remove it; nothing was "
     "written."},
    {Zusatztext::PfadZeichen, "Der Pfad dieses Ordners enth\xE4lt das Zeichen %1, das die Einstellungsdatei nicht speichern kann. "
     "Bitte w\xE4hle einen Ordner ohne dieses Zeichen.",
     "The path of this folder holds the character %1, which the settings file cannot store. Please "
     "choose a folder without it."},
    {Zusatztext::AliasquelleOhneVersion, "Die Datei %1 ist besch\xE4" "digt: Sie beginnt nicht mit ihrer Versionszeile %2. Die Aliasdatei im "
     "Spielordner wurde nicht ersetzt. Bitte installiere das Programm neu.",
     "The file %1 is damaged: it does not begin with its version line %2. The alias file in the game "
     "directory was not replaced. Please reinstall the program."},
    {Zusatztext::NamensdateienAlt, "Die Datei %1 konnte nicht geschrieben werden. Darum wurde keine Datei des Namenswechsels ge\xE4" "ndert; "
     "es gelten weiter die bisherigen Namen.\r\n\r\nGrund: %2",
     "The file %1 could not be written. So none of the name-change files was changed; the previous "
     "names stay in force.\r\n\r\nReason: %2"},
    {Zusatztext::SpielLaeuftTitel, "Spiel l\xE4uft", "Game running"},
    {Zusatztext::SpielLaeuft, "Return to Castle Wolfenstein l\xE4uft gerade. Das Spiel schreibt die Datei %1 neu, sp\xE4testens wenn "
     "es beendet wird; was jetzt hineingeschrieben wird, geht dann verloren.\r\n\r\nTrotzdem schreiben?",
     "Return to Castle Wolfenstein is running. The game writes the file %1 anew, at the latest when it "
     "quits; what is written to it now is lost then.\r\n\r\nWrite anyway?"},
    {Zusatztext::AutoexecAnlegenTitel, "autoexec.cfg anlegen", "Create autoexec.cfg"},
    {Zusatztext::AutoexecAnlegen, "Im Ordner %1 liegen Dateien des Spiels, aber keine autoexec.cfg. Soll dort eine leere autoexec.cfg "
     "angelegt werden?",
     "The folder %1 holds the game's files but no autoexec.cfg. Create an empty autoexec.cfg there?"},
    {Zusatztext::FeldZeichen, "Das Feld \x84%1\x93 enth\xE4lt %2. %3 Bitte \xE4ndere den Text; es wurde nichts geschrieben.",
     "The box \"%1\" holds %2. %3 Please change the text; nothing was written."},
    {Zusatztext::Namensfeld, "Name %1", "name %1"},
    {Zusatztext::Zeilenumbruch, "einen Zeilenumbruch", "a line break"},
    {Zusatztext::Tabulator, "einen Tabulator", "a tab"},
    {Zusatztext::Steuerzeichen, "das Steuerzeichen %1", "the control character %1"},
    {Zusatztext::Anfuehrungszeichen, "ein Anf\xFChrungszeichen (\")", "a double quote (\")"},
    {Zusatztext::Semikolon, "ein Semikolon (;)", "a semicolon (;)"},
    {Zusatztext::Schraegstriche, "zwei Schr\xE4gstriche (//)", "two slashes (//)"},
    {Zusatztext::FremdesZeichen, "das Zeichen %1", "the character %1"},
    {Zusatztext::GrundZeichensatz, "Die Dateien des Spiels k\xF6nnen es nicht speichern.", "The game's files cannot store it."},
    {Zusatztext::GrundSteuerzeichen, "Dort endet die Zeile in der Datei des Spiels, und der Rest liefe als eigener Befehl.",
     "The line in the game's file ends there, and the rest would run as a command of its own."},
    {Zusatztext::GrundAnfuehrungszeichen, "Die Konsole des Spiels beendet dort den Text in Anf\xFChrungszeichen.",
     "The game's console ends the quoted text there."},
    {Zusatztext::GrundSemikolon, "Die Konsole des Spiels beginnt dort einen neuen Befehl.", "The game's console starts a new command there."},
    {Zusatztext::GrundKommentar, "Die Konsole des Spiels \xFC" "bergeht von dort an den Rest des Befehls als Kommentar.",
     "The game's console skips the rest of the command from there as a comment."},
    {Zusatztext::SpielordnerRahmen, "Spielordner", "Game folder"},
    {Zusatztext::SpielordnerAendern, "\xC4ndern...", "Change..."},
    {Zusatztext::SpielordnerTipp, "Den Ordner main des Spiels neu w\xE4hlen: dort liegen autoexec.cfg und wolfconfig_mp.cfg",
     "Choose the game's main folder again: it holds autoexec.cfg and wolfconfig_mp.cfg"},
    {Zusatztext::KonsolentasteTitel, "Konsolentaste", "Console key"},
    {Zusatztext::Konsolentaste, "Diese Taste \xF6" "ffnet im Spiel die Konsole; eine Belegung auf ihr f\xFChrt das Spiel nie aus. Bitte "
     "dr\xFC" "cke eine andere Taste.",
     "This key opens the game's console; the game never runs a bind on it. Please press another key."},
    {Zusatztext::TastaturFranzoesisch, "Franz\xF6sisch", "French"},
    {Zusatztext::TastaturItalienisch, "Italienisch", "Italian"},
    {Zusatztext::TastaturSpanisch, "Spanisch", "Spanish"},
    {Zusatztext::TastaturPort, "Open-Source-Port (iortcw)", "Open-source port (iortcw)"},
    {Zusatztext::GrundLeerzeichen, "Die Konsole des Spiels liest es als Leerzeichen.", "The game's console reads it as a blank."},
    {Zusatztext::GrundUndruckbar, "Es ist kein druckbares Zeichen.", "It is not a printable character."},
    {Zusatztext::SichtbaresZeichen, "das Zeichen \x84%1\x93 (%2)", "the character \"%1\" (%2)"},
    {Zusatztext::SchraegstrichStern, "einen Schr\xE4gstrich mit Stern (/*)", "a slash and a star (/*)"},
    {Zusatztext::Rueckstrich, "einen umgekehrten Schr\xE4gstrich (\\)", "a backslash (\\)"},
    {Zusatztext::GrundSternkommentar, "Die Konsole des Spiels beginnt dort einen Kommentar, der auch die folgenden Befehle verschluckt.",
     "The game's console starts a comment there that swallows the following commands too."},
    {Zusatztext::GrundRueckstrich, "Das Spiel nimmt einen Namen mit diesem Zeichen nicht an.", "The game refuses a name that holds it."},
    {Zusatztext::Fremdzeichenfrage, "Das Feld \x84%1\x93 enth\xE4lt %2. %3\r\n\r\nSoll stattdessen \x84%4\x93 geschrieben werden? Ja setzt "
     "diese Schreibweise ins Feld und schreibt das Skript; Nein l\xE4sst den Text, wie er ist, und schreibt nichts.",
     "The box \"%1\" holds %2. %3\r\n\r\nWrite \"%4\" instead? Yes puts this spelling into the box and writes "
     "the script; No keeps the text as it is and writes nothing."},
    {Zusatztext::FremdzeichenText, "Das Spiel liest Zeichen au\xDF" "erhalb von ASCII als Leerzeichen.",
     "The game reads characters outside ASCII as blanks."},
    {Zusatztext::FremdzeichenName, "Das Spiel l\xE4sst Zeichen au\xDF" "erhalb von ASCII im Namen weg.",
     "The game drops characters outside ASCII from a name."},
    {Zusatztext::LaengeTitel, "Text zu lang", "Text too long"},
    {Zusatztext::Laenge, "Das Feld \x84%1\x93 nimmt h\xF6" "chstens %2 Zeichen auf; mehr \xFC" "bertr\xE4gt das Spiel nicht. Ein l\xE4ngerer "
     "Text wird weder \xFC" "bernommen noch geschrieben.",
     "The box \"%1\" takes at most %2 characters; the game carries no more. A longer text is neither taken nor "
     "written."},
    {Zusatztext::Zeilenlaenge, "Eine Zeile f\xFCr die Datei %1 w\xE4re %2 Bytes lang. Das Spiel liest nur %3 Bytes einer Zeile und f\xFChrt "
     "den Rest als eigenen Befehl aus. Bitte k\xFCrze die Eingaben; es wurde nichts geschrieben.",
     "A line for the file %1 would be %2 bytes long. The game reads only %3 bytes of a line and runs the rest as a "
     "command of its own. Please shorten the entries; nothing was written."},
    {Zusatztext::EditorZuGross, "Die Datei %1 ist %2 Bytes gro\xDF. Der Editor \xF6" "ffnet Konfigurationsdateien bis %3 Bytes; diese Datei "
     "wurde nicht geladen und wird nicht \xFC" "berschrieben.",
     "The file %1 is %2 bytes large. The editor opens configuration files of up to %3 bytes; this file was "
     "not loaded and will not be overwritten."},
    {Zusatztext::EditorUngelesen, "Die Datei %1 konnte nicht gelesen werden. Der Editor speichert nicht \xFC" "ber eine Datei, die er nicht "
     "gesehen hat; es wurde nichts geschrieben. Lade die Datei neu, sobald sie lesbar ist.\r\n\r\nGrund: %2",
     "The file %1 could not be read. The editor does not save over a file it has not seen; nothing was "
     "written. Load the file again once it can be read.\r\n\r\nReason: %2"},
    {Zusatztext::EditorGeaendertTitel, "Datei ge\xE4ndert", "File changed"},
    {Zusatztext::EditorGeaendert, "Die Datei %1 wurde ge\xE4ndert, seit der Editor sie geladen hat (etwa vom Spiel oder von einem "
     "Script-Fenster).\r\n\r\nJa: die Datei neu laden (die \xC4nderungen im Editor gehen verloren).\r\n"
     "Nein: die Datei mit dem Text des Editors \xFC" "berschreiben.\r\nAbbrechen: nichts schreiben und den "
     "Text behalten.",
     "The file %1 was changed since the editor loaded it (for example by the game or a script "
     "window).\r\n\r\nYes: load the file again (the changes in the editor are lost).\r\nNo: overwrite the "
     "file with the editor's text.\r\nCancel: write nothing and keep the text."},
    {Zusatztext::SpielordnerSuche, "Spielordner wird gesucht ...", "Searching for the game ..."},
    {Zusatztext::NichtZurueck, "Die Datei %1 konnte nicht geschrieben werden.\r\n\r\nGrund: %2\r\n\r\nDiese schon ge\xE4nderten Dateien konnten "
     "nicht zur\xFC" "ckgesetzt werden und enthalten den neuen Text:\r\n%3\r\n\r\nBeim n\xE4" "chsten Start versucht QuorvelRTCW "
     "erneut, sie zur\xFC" "ckzusetzen.",
     "The file %1 could not be written.\r\n\r\nReason: %2\r\n\r\nThese files, already changed, could not be put back and "
     "hold the new text:\r\n%3\r\n\r\nQuorvelRTCW tries again to put them back at its next start."},
    {Zusatztext::BelegungTitel, "Tastenbelegung", "Key bindings"},
    {Zusatztext::BelegungFrei, "frei", "free"},
    {Zusatztext::BelegungSpiel, "vom Spiel belegt", "bound by the game"},
    {Zusatztext::BelegungProgramm, "von QuorvelRTCW belegt", "bound by QuorvelRTCW"},
    {Zusatztext::BelegungMehrfach, "mehrfach belegt", "bound more than once"},
    {Zusatztext::BelegungOhneName, "im Spiel ohne Namen", "no name in the game"},
    {Zusatztext::BelegungSpalteTaste, "Taste", "Key"},
    {Zusatztext::BelegungSpalteBefehl, "Befehl", "Command"},
    {Zusatztext::BelegungSpalteHerkunft, "Geschrieben von", "Written by"},
    {Zusatztext::BelegungVonSpiel, "Spiel", "game"},
    {Zusatztext::BelegungVonProgramm, "QuorvelRTCW", "QuorvelRTCW"},
    {Zusatztext::BelegungEntfernen, "Entfernen", "Remove"},
    {Zusatztext::BelegungSchliessen, "Schlie\xDF" "en", "Close"},
    {Zusatztext::BelegungEntfernenFrage, "Diese Zeilen von %2 binden die Taste %1:\r\n\r\n%3\r\n\r\nSollen sie aus der Datei entfernt werden?",
     "These lines of %2 bind the key %1:\r\n\r\n%3\r\n\r\nRemove them from the file?"},
    {Zusatztext::BelegungGeaendert, "Die Datei %1 wurde inzwischen ge\xE4ndert. Es wurde nichts entfernt; bitte sieh dir die Taste noch "
     "einmal an.",
     "The file %1 was changed meanwhile. Nothing was removed; please look at the key again."},
    {Zusatztext::BelegungTasteFrei, "%1: frei", "%1: free"},
    {Zusatztext::BelegungTasteFuehrtAus, "%1 f\xFChrt aus: %2", "%1 runs: %2"},
    {Zusatztext::BelegungTasteMehrfach, "%1 ist %2-mal belegt; das Spiel f\xFChrt die letzte Zeile aus: %3",
     "%1 is bound %2 times; the game runs the last line: %3"},
    {Zusatztext::BelegungLaedt, "Lese %1 \x85", "Reading %1 \x85"},
    {Zusatztext::BelegungWeitereZeilen, "\x85 und %1 weitere Zeilen", "\x85 and %1 more lines"},
    {Zusatztext::Geschrieben, "Geschrieben: %1", "Written: %1"},
    {Zusatztext::BelegungKeineTaste, "Keine Taste gew\xE4hlt", "No key chosen"},
    {Zusatztext::KonfliktGewinnt,
     "Diese Belegung steht in %1. Das Spiel f\xFChrt die Datei nach wolfconfig_mp.cfg aus, daher gilt sie statt allem, "
     "was an wolfconfig_mp.cfg angeh\xE4ngt wird.",
     "This bind is in %1. The game runs that file after wolfconfig_mp.cfg, so it wins over anything appended to "
     "wolfconfig_mp.cfg."},
    {Zusatztext::TasteUnbekanntTitel, "Unbekannte Taste", "Unknown key"},
    {Zusatztext::TasteUnbekannt,
     "Im Feld \"%1\" steht \"%2\". Eine Taste dieses Namens kennt dein Spiel nicht; es w\xFCrde die Belegung "
     "verwerfen. Bitte w\xE4hle die Taste mit dem Knopf daneben.",
     "The box \"%1\" holds \"%2\". Your game knows no key of that name and would refuse the bind. Please choose "
     "the key with the button beside it."},
    {Zusatztext::BelegungUeberVariable,
     "%1 wird \xFC" "ber die Variable %2 belegt, die in %3, Zeile %4, ausgef\xFChrt wird. Diese Belegung kann hier "
     "nicht entfernt werden; bitte \xE4ndere diese Zeile der Datei.",
     "%1 is bound through the variable %2, which runs in %3, line %4. That bind cannot be removed here; please "
     "change that line of the file."},
    {Zusatztext::BelegungOrt, "%1, Zeile %2", "%1, line %2"},
    {Zusatztext::TasteEsc,
     "Esc \xF6" "ffnet im Spiel das Men\xFC; eine Belegung auf dieser Taste f\xFChrt das Spiel nie aus. Bitte w\xE4hle eine "
     "andere Taste.",
     "Esc opens the game's menu; the game never runs a bind on it. Please choose another key."},
    {Zusatztext::Gesperrt, "Eine andere Instanz von QuorvelRTCW schreibt gerade die Datei %1. Es wurde nichts ge\xE4" "ndert; bitte "
     "versuche es gleich noch einmal.",
     "Another instance of QuorvelRTCW is writing the file %1 just now. Nothing was changed; please try again in a moment."},
    {Zusatztext::AufraeumenTitel, "Abgebrochenes Schreiben", "Interrupted write"},
    {Zusatztext::Aufgeraeumt, "QuorvelRTCW wurde beendet, w\xE4hrend es Dateien schrieb. Was dabei liegen blieb, ist nun in Ordnung "
     "gebracht:\r\n\r\n%1",
     "QuorvelRTCW was ended while it was writing files. What that left behind has now been put in order:\r\n\r\n%1"},
    {Zusatztext::AufgeraeumtNichtGeschrieben, "Die Datei %1 wurde nicht geschrieben. QuorvelRTCW war zuvor beendet worden, w\xE4hrend "
     "es Dateien schrieb; was dabei liegen blieb, wurde eben in Ordnung gebracht:\r\n\r\n%2\r\n\r\nBitte sieh nach, ob alles "
     "stimmt, und versuche es dann noch einmal.",
     "The file %1 was not written. QuorvelRTCW had been ended earlier while it was writing files; what that left behind has "
     "just been put in order:\r\n\r\n%2\r\n\r\nPlease check that all is well, then try again."},
    {Zusatztext::AufraeumenZurueckgelegt, "%1: Das Schreiben war nicht fertig; der alte Text wurde aus %2 zur\xFC" "ckgelegt.",
     "%1: the write had not finished; its old text was put back from %2."},
    {Zusatztext::AufraeumenKopieEntfernt, "%1 ist vollst\xE4ndig; die Kopie des alten Textes %2 wurde entfernt.",
     "%1 is whole; the copy of its old text, %2, was removed."},
    {Zusatztext::AufraeumenNeueEntfernt, "%1 war eben erst angelegt worden und wurde wieder entfernt.",
     "%1 had only just been created and was removed again."},
    {Zusatztext::AufraeumenNichtZurueck, "%1 konnte nicht zur\xFC" "ckgelegt werden (%3); der alte Text liegt weiter in %2.",
     "%1 could not be put back (%3); its old text still lies in %2."},
    {Zusatztext::AufraeumenNichtEntfernt, "%1 konnte nicht entfernt werden (%2).", "%1 could not be removed (%2)."},
    {Zusatztext::NichtZurueckDatei, "%1 (der alte Text liegt in %2)", "%1 (its old text lies in %2)"},
    {Zusatztext::EinstellungenBeschaedigtTitel, "Einstellungen besch\xE4" "digt", "Settings damaged"},
    {Zusatztext::EinstellungenBeschaedigt, "Zeile %1 der Einstellungsdatei %2 ist besch\xE4" "digt: Sie enth\xE4lt ein Steuerzeichen. "
     "Die Einstellungen werden jetzt neu eingerichtet.",
     "Line %1 of the settings file %2 is damaged: it holds a control character. The settings are now made anew."},
#if defined(_WIN32)
    {Zusatztext::Plattform, "f\xFCr Windows", "for Windows"},
#elif defined(__APPLE__)
    {Zusatztext::Plattform, "f\xFCr macOS", "for macOS"},
#else
    {Zusatztext::Plattform, "f\xFCr Linux", "for Linux"},
#endif
    {Zusatztext::EditorUngespeichertTitel, "Ungespeicherte \xC4nderungen", "Unsaved changes"},
    {Zusatztext::EditorUngespeichert, "Die \xC4nderungen an %1 sind noch nicht gespeichert. Sollen sie gespeichert werden?",
     "The changes to %1 have not been saved. Save them?"},
    {Zusatztext::Ordner, "An der Stelle der Datei %1 steht ein Ordner. Das Programm liest und schreibt dort nichts, solange "
     "der Ordner da ist.\r\n\r\nGrund: %2",
     "A folder stands in the place of the file %1. The program reads and writes nothing there while the folder is "
     "there.\r\n\r\nReason: %2"},
    {Zusatztext::BelegungZuGross, "Die Datei %1 ist %2 Bytes gro\xDF. Das Fenster zeichnet Konfigurationsdateien bis %3 Bytes "
     "(die des Spiels hat wenige Kilobytes); die Belegung dieser Datei wird nicht gezeigt.",
     "The file %1 is %2 bytes large. The window draws configuration files of up to %3 bytes (the game's own holds a "
     "few kilobytes); the binds of this file are not shown."},
    {Zusatztext::EditorTextZuGross, "Der Text ist %2 Bytes gro\xDF. Der Editor speichert, wie er \xF6" "ffnet, Konfigurationsdateien bis "
     "%3 Bytes; in %1 wurde nichts geschrieben.",
     "The text is %2 bytes large. The editor saves, as it opens, configuration files of up to %3 bytes; nothing was "
     "written to %1."},
    {Zusatztext::Speichermangel, "Beim Lesen von %1 ist der Arbeitsspeicher ausgegangen. Die Datei wurde nicht ge\xE4ndert; "
     "das Programm l\xE4uft weiter.",
     "The memory ran out while reading %1. The file was not changed; the program keeps running."},
    {Zusatztext::TasteDoppelt,
     "Die Felder \"%1\" und \"%2\" nennen dieselbe Taste %3. Das Spiel beh\xE4lt nur die zweite Belegung; die erste "
     "w\xE4re sofort verloren. Willst du die Taste trotzdem f\xFCr beide verwenden? (Nein: eine andere Taste w\xE4hlen)",
     "The boxes \"%1\" and \"%2\" name the same key, %3. The game keeps only the second bind; the first would be lost "
     "at once. Do you want to use the key for both anyway? (No: choose another key)"},
    {Zusatztext::EigeneBindsNichtGemerkt, "Das Script wurde geschrieben, aber die Datei %1, in der sich das Programm seine "
     "Tastenbelegungen merkt, konnte nicht geschrieben werden. Das Programm z\xE4hlt die Belegungen dieses Scripts darum als "
     "die des Spielers.\r\n\r\nGrund: %2",
     "The script was written, but the file %1, in which the program records the binds it wrote, could not be written. "
     "So the program will count the binds of this script as the player's.\r\n\r\nReason: %2"},
    {Zusatztext::AufraeumenKopieBehalten,
     "Ob %1 vollst\xE4ndig ist, l\xE4sst sich nicht feststellen; die Kopie des alten Textes bleibt in %2. Bitte vergleiche "
     "beide, behalte in %1 den richtigen Text und l\xF6sche dann %2.",
     "Whether %1 is whole cannot be told; the copy of its old text stays in %2. Please compare the two, keep the right "
     "text in %1, then delete %2."},
};

// Each entry stands at the place of its value, so a text is found by its value.
constexpr bool inDerFolgeDerWerte() {
    // Compares each row's value, cast to its number, with the row's index. The Plattform row comes
    // from an #if with exactly one row in each branch, so every later row keeps the same index on
    // every platform.
    for (std::size_t i = 0; i < std::size(kTexte); ++i)
        if (static_cast<std::size_t>(kTexte[i].text) != i) return false;
    // Reached only when every row matched. For example, a value inserted in the middle of the enum
    // but appended at the end of the table would put row 5 at value 6, and the loop would return
    // false there.
    return true;
}
// Fails the build rather than letting zusatztext hand out a neighbouring message's text when the
// table and the enum drift apart.
static_assert(inDerFolgeDerWerte(), "kTexte holds every Zusatztext once, in the order of the enum");

}  // namespace

// Precondition: `text` must be a value that has a row in kTexte, because the value is used
// directly as an array index.
std::string zusatztext(Zusatztext text, std::string_view catalogdatei) {
    // The value's number is its row index, which the static_assert above guarantees for every row
    // present.
    const Eintrag& eintrag = kTexte[static_cast<std::size_t>(text)];
    // Chooses the language anew on each call from the catalog file name. The string_view's bytes
    // are copied into the returned std::string.
    return std::string(deutscherCatalog(catalogdatei) ? eintrag.deutsch : eintrag.englisch);
}

// The row count. It equals the number of enum values covered, so callers can loop from 0 to one
// below it.
std::size_t zusatztextanzahl() { return std::size(kTexte); }

// Builds the result in a fresh string and never rescans inserted values. A value such as "50%1"
// therefore stays literal and is not expanded again.
std::string einsetzen(std::string_view muster, std::initializer_list<std::string_view> werte) {
    std::string ergebnis;
    // Walks the pattern byte by byte. A matched placeholder consumes two bytes: the increment
    // inside the branch skips the digit.
    for (std::size_t i = 0; i < muster.size(); ++i) {
        // The byte after the current one, or '\0' at the last byte, so a trailing '%' is copied
        // unchanged.
        const char ziffer = i + 1 < muster.size() ? muster[i + 1] : '\0';
        // For a non-digit this subtraction goes negative and wraps to a huge size_t. It is only
        // used after the digit checks below, so the wrapped value never indexes anything.
        const std::size_t nummer = static_cast<std::size_t>(ziffer - '1');
        // Only %1 to %9 are placeholders, and only when that many values were passed. With {"a",
        // "b"}, "%2" becomes "b" but "%3" stays "%3". "%10" becomes the first value followed by
        // '0'. "%%1" becomes '%' plus the first value, because the first '%' is followed by
        // another '%' rather than a digit.
        if (muster[i] == '%' && ziffer >= '1' && ziffer <= '9' && nummer < werte.size()) {
            // A placeholder may appear several times or out of order: AufraeumenNichtZurueck puts
            // %3 before %2, and each gets its argument by number, not by position in the text.
            ergebnis += *(werte.begin() + nummer);
            // Skips the digit just used, so the loop's own increment moves to the byte after the
            // placeholder.
            ++i;
        } else {
            // Any other byte, including a lone '%', is copied as it stands.
            ergebnis += muster[i];
        }
    }
    // Returned by value. With an empty pattern the result is empty, whatever values were passed.
    return ergebnis;
}

namespace {

// One line per step, in the order they were done.
std::string aufraeumliste(const std::vector<Aufraeumschritt>& schritte, std::string_view catalogdatei) {
    using Art = Aufraeumschritt::Art;
    // Empty when `schritte` is empty, so the surrounding box then shows its text with nothing in
    // the list's place.
    std::string liste;
    for (const Aufraeumschritt& schritt : schritte) {
        // Puts CRLF between lines only, never before the first or after the last. Three steps give
        // two separators.
        if (!liste.empty()) liste += "\r\n";
        // Each kind of step picks its own text. The step's fields fill that text's placeholders in
        // the order its pattern numbers them.
        switch (schritt.art) {
            case Art::Zurueckgelegt:
                // The file and the copy its old text was restored from, as %1 and %2.
                liste += einsetzen(zusatztext(Zusatztext::AufraeumenZurueckgelegt, catalogdatei), {schritt.datei, schritt.kopie});
                break;
            case Art::KopieEntfernt:
                // Same arguments as above; here the file was found whole and the copy was deleted.
                liste += einsetzen(zusatztext(Zusatztext::AufraeumenKopieEntfernt, catalogdatei), {schritt.datei, schritt.kopie});
                break;
            case Art::NeueEntfernt:
                // Only the file is passed, because this text has a single placeholder.
                liste += einsetzen(zusatztext(Zusatztext::AufraeumenNeueEntfernt, catalogdatei), {schritt.datei});
                break;
            case Art::KopieBehalten:
                // The file and the copy that stays, because whether the file is whole could not be
                // decided.
                liste += einsetzen(zusatztext(Zusatztext::AufraeumenKopieBehalten, catalogdatei), {schritt.datei, schritt.kopie});
                break;
            case Art::NichtZurueck:
                // An empty `kopie` tells the two failures apart. Without a copy, the step reports
                // that the file could not be removed, with the reason as %2. With one, it reports
                // that the old text could not be put back, with the reason third, so it lands in
                // %3 of that pattern.
                liste += schritt.kopie.empty()
                             ? einsetzen(zusatztext(Zusatztext::AufraeumenNichtEntfernt, catalogdatei),
                                         {schritt.datei, schritt.grund})
                             : einsetzen(zusatztext(Zusatztext::AufraeumenNichtZurueck, catalogdatei),
                                         {schritt.datei, schritt.kopie, schritt.grund});
                // Every case appends exactly one text, so the list has one line per step, in the
                // vector's order.
                break;
        }
    }
    // Returned for embedding in the Aufgeraeumt or AufgeraeumtNichtGeschrieben texts.
    return liste;
}

}  // namespace

// Chooses among four boxes in a fixed order: the failure's kind first, then files left unrestored,
// then the caller's `text`. The caller's text is therefore shown only for the System and Ordner
// kinds when nothing was left changed.
Meldung schreibfehlerMeldung(const Dateifehler& fehler, std::string_view catalogdatei, Zusatztext text) {
    // Fetched up front because three of the four returns share this title; the cleanup box uses
    // its own.
    const std::string titel = zusatztext(Zusatztext::SchreibfehlerTitel, catalogdatei);
    switch (fehler.art) {
        // A lock held by another instance is shown with the path alone, as a warning, since the
        // system gave no reason.
        case Dateifehler::Art::Gesperrt:
            return {einsetzen(zusatztext(Zusatztext::Gesperrt, catalogdatei), {fehler.pfad}), titel, Symbol::Warnung,
                    Knoepfe::OK};
        // A repair found before the write stops the write. The box names the file and lists the
        // repair steps, under the cleanup title.
        case Dateifehler::Art::Aufgeraeumt:
            return {einsetzen(zusatztext(Zusatztext::AufgeraeumtNichtGeschrieben, catalogdatei),
                              {fehler.pfad, aufraeumliste(fehler.aufgeraeumt, catalogdatei)}),
                    zusatztext(Zusatztext::AufraeumenTitel, catalogdatei), Symbol::Warnung, Knoepfe::OK};
        // System and Ordner both leave the switch and go on to the checks below; an Ordner failure
        // gets no text of its own here.
        case Dateifehler::Art::System:
        case Dateifehler::Art::Ordner: break;
    }
    // When some changed files could not be reset, this box replaces the caller's `text`. The
    // caller's text would claim the files were left as they were, which is then no longer true.
    if (!fehler.nichtZurueck.empty()) {
        std::string dateien;
        // One line per unrestored file, joined by CRLF, each naming the file and where its old
        // text now lies.
        for (const NichtZurueckgesetzt& datei : fehler.nichtZurueck) {
            if (!dateien.empty()) dateien += "\r\n";
            dateien += einsetzen(zusatztext(Zusatztext::NichtZurueckDatei, catalogdatei), {datei.datei, datei.altLiegt});
        }
        // Path, reason and the joined list fill %1, %2 and %3; the box uses the error symbol.
        return {einsetzen(zusatztext(Zusatztext::NichtZurueck, catalogdatei), {fehler.pfad, fehler.grund, dateien}), titel,
                Symbol::Fehler, Knoepfe::OK};
    }
    // The common case: the caller's text, Schreibfehler unless another is passed, with the path as
    // %1 and the reason as %2.
    return {einsetzen(zusatztext(text, catalogdatei), {fehler.pfad, fehler.grund}), titel, Symbol::Fehler, Knoepfe::OK};
}

// When the failure has an empty reason, the whole text of the box schreibfehlerMeldung would show
// is used as the reason. A Gesperrt failure, for example, yields the sentence about another
// instance as %2.
Meldung eigeneBindsMeldung(const Dateifehler& fehler, std::string_view catalogdatei) {
    // Another instance's lock and a put-in-order have no reason of the system:
    // their own box says what happened.
    const std::string grund = fehler.grund.empty() ? schreibfehlerMeldung(fehler, catalogdatei).text : fehler.grund;
    // Always the error symbol and the file-failure title, whatever kind the failure was, because
    // the reason text already carries that kind.
    return {einsetzen(zusatztext(Zusatztext::EigeneBindsNichtGemerkt, catalogdatei), {fehler.pfad, grund}),
            zusatztext(Zusatztext::SchreibfehlerTitel, catalogdatei), Symbol::Fehler, Knoepfe::OK};
}

// The same step list as a refused write, but as information: here nothing the player asked for was
// refused.
Meldung aufraeumMeldung(const std::vector<Aufraeumschritt>& schritte, std::string_view catalogdatei) {
    // The step list is the only value, filling %1 of Aufgeraeumt.
    return {einsetzen(zusatztext(Zusatztext::Aufgeraeumt, catalogdatei), {aufraeumliste(schritte, catalogdatei)}),
            zusatztext(Zusatztext::AufraeumenTitel, catalogdatei), Symbol::Information, Knoepfe::OK};
}

// The line number is turned into text with std::to_string and goes in as %1; the settings file's
// path goes in as %2.
Meldung beschaedigtMeldung(std::string_view einstellungsdatei, int zeile, std::string_view catalogdatei) {
    // Shown as a warning, since the text says the settings are then set up anew.
    return {einsetzen(zusatztext(Zusatztext::EinstellungenBeschaedigt, catalogdatei),
                      {std::to_string(zeile), einstellungsdatei}),
            zusatztext(Zusatztext::EinstellungenBeschaedigtTitel, catalogdatei), Symbol::Warnung, Knoepfe::OK};
}

// Both boxes share the file-failure title and the warning symbol; only the text differs by the
// failure's kind.
Meldung lesefehlerMeldung(const Dateifehler& fehler, std::string_view catalogdatei) {
    // A folder standing where the file should be gets its own text, which says nothing is read or
    // written there while it stays.
    if (fehler.art == Dateifehler::Art::Ordner)
        return {einsetzen(zusatztext(Zusatztext::Ordner, catalogdatei), {fehler.pfad, fehler.grund}),
                zusatztext(Zusatztext::SchreibfehlerTitel, catalogdatei), Symbol::Warnung, Knoepfe::OK};
    // Every other kind, including Gesperrt and Aufgeraeumt, gets the generic read text with path
    // and reason.
    return {einsetzen(zusatztext(Zusatztext::Lesefehler, catalogdatei), {fehler.pfad, fehler.grund}),
            zusatztext(Zusatztext::SchreibfehlerTitel, catalogdatei), Symbol::Warnung, Knoepfe::OK};
}

// Takes a bare path, because running out of memory comes with no Dateifehler and no system reason.
Meldung speichermangelMeldung(std::string_view pfad, std::string_view catalogdatei) {
    // The path is the only value and the box uses the error symbol, though the text says the
    // program keeps running.
    return {einsetzen(zusatztext(Zusatztext::Speichermangel, catalogdatei), {pfad}),
            zusatztext(Zusatztext::SchreibfehlerTitel, catalogdatei), Symbol::Fehler, Knoepfe::OK};
}

// The character is passed as a code point. Its printable form is whatever zeichenname returns, and
// that becomes %1.
Meldung zeichenMeldung(char32_t zeichen, std::string_view catalogdatei) {
    // Uses its own title, ZeichenTitel, not the file-failure title, since no file access failed.
    return {einsetzen(zusatztext(Zusatztext::Zeichen, catalogdatei), {zeichenname(zeichen)}),
            zusatztext(Zusatztext::ZeichenTitel, catalogdatei), Symbol::Warnung, Knoepfe::OK};
}
