/*
 * Holds the program's extra texts as German and English pairs outside the catalog. It also builds
 * the message boxes for write, read and character errors. zusatztext picks a pair by the
 * enumerator's position and a language by the catalog name. einsetzen fills the numbered
 * placeholders. The three message builders combine both, with fixed titles, symbols and an OK
 * button.
 */
#include "app/zusatztexte.h"

#include <array>

#include "app/catalog.h"
#include "grund/cp1252.h"

namespace {

// One text in both languages; the views point at string literals, so they never dangle.
struct Paar {
    std::string_view deutsch;
    std::string_view englisch;
};

// In the order of Zusatztext.
constexpr std::array<Paar, 49> kTexte = {{
    {"Dateifehler", "File error"},
    {"Die Datei %1 konnte nicht geschrieben werden. Sie bleibt, wie sie war.\r\n\r\nGrund: %2",
     "The file %1 could not be written. It was left as it was.\r\n\r\nReason: %2"},
    {"Die Datei %1 gibt es noch nicht, oder sie kann nicht gelesen werden. Beim Speichern wird sie "
     "angelegt.\r\n\r\nGrund: %2",
     "The file %1 does not exist yet or cannot be read. Saving will create it.\r\n\r\nReason: %2"},
    {"Die Datei %1 fehlt oder kann nicht gelesen werden. Die Aliasdatei im Spielordner wurde nicht "
     "ersetzt. Bitte installiere das Programm neu.",
     "The file %1 is missing or cannot be read. The alias file in the game directory was not "
     "replaced. Please reinstall the program."},
    {"Zeichen nicht m\xF6glich", "Character not possible"},
    {"Das Zeichen %1 kann in den Dateien des Spiels nicht gespeichert werden. Bitte entferne es; "
     "es wurde nichts geschrieben.",
     "The character %1 cannot be stored in the game's files. Please remove it; nothing was "
     "written."},
    {"Der Pfad dieses Ordners enth\xE4lt das Zeichen %1, das die Einstellungsdatei nicht speichern kann. "
     "Bitte w\xE4hle einen Ordner ohne dieses Zeichen.",
     "The path of this folder holds the character %1, which the settings file cannot store. Please "
     "choose a folder without it."},
    {"Die Datei %1 ist besch\xE4" "digt: Sie beginnt nicht mit ihrer Versionszeile %2. Die Aliasdatei im "
     "Spielordner wurde nicht ersetzt. Bitte installiere das Programm neu.",
     "The file %1 is damaged: it does not begin with its version line %2. The alias file in the game "
     "directory was not replaced. Please reinstall the program."},
    {"Die Datei %1 konnte nicht geschrieben werden. Darum wurde keine Datei des Namenswechsels ge\xE4" "ndert; "
     "es gelten weiter die bisherigen Namen.\r\n\r\nGrund: %2",
     "The file %1 could not be written. So none of the name-change files was changed; the previous "
     "names stay in force.\r\n\r\nReason: %2"},
    {"Spiel l\xE4uft", "Game running"},
    {"Return to Castle Wolfenstein l\xE4uft gerade. Das Spiel schreibt die Datei %1 neu, sp\xE4testens wenn "
     "es beendet wird; was jetzt hineingeschrieben wird, geht dann verloren.\r\n\r\nTrotzdem schreiben?",
     "Return to Castle Wolfenstein is running. The game writes the file %1 anew, at the latest when it "
     "quits; what is written to it now is lost then.\r\n\r\nWrite anyway?"},
    {"autoexec.cfg anlegen", "Create autoexec.cfg"},
    {"Im Ordner %1 liegen Dateien des Spiels, aber keine autoexec.cfg. Soll dort eine leere autoexec.cfg "
     "angelegt werden?",
     "The folder %1 holds the game's files but no autoexec.cfg. Create an empty autoexec.cfg there?"},
    {"Das Feld \x84%1\x93 enth\xE4lt %2. %3 Bitte \xE4ndere den Text; es wurde nichts geschrieben.",
     "The box \"%1\" holds %2. %3 Please change the text; nothing was written."},
    {"Name %1", "name %1"},
    {"einen Zeilenumbruch", "a line break"},
    {"einen Tabulator", "a tab"},
    {"das Steuerzeichen %1", "the control character %1"},
    {"ein Anf\xFChrungszeichen (\")", "a double quote (\")"},
    {"ein Semikolon (;)", "a semicolon (;)"},
    {"zwei Schr\xE4gstriche (//)", "two slashes (//)"},
    {"das Zeichen %1", "the character %1"},
    {"Die Dateien des Spiels k\xF6nnen es nicht speichern.", "The game's files cannot store it."},
    {"Die Konsole des Spiels beendet oder zerteilt dort die Zeile.",
     "The game's console ends or splits the line there."},
    {"Die Konsole des Spiels beendet dort den Text in Anf\xFChrungszeichen.",
     "The game's console ends the quoted text there."},
    {"Die Konsole des Spiels beginnt dort einen neuen Befehl.", "The game's console starts a new command there."},
    {"Die Konsole des Spiels \xFC" "bergeht von dort an den Rest des Befehls als Kommentar.",
     "The game's console skips the rest of the command from there as a comment."},
    {"Tastenbelegung", "Key bindings"},
    {"frei", "free"},
    {"vom Spiel belegt", "bound by the game"},
    {"von QuorvelRTCW belegt", "bound by QuorvelRTCW"},
    {"mehrfach belegt", "bound more than once"},
    {"im Spiel ohne Namen", "no name in the game"},
    {"Taste", "Key"},
    {"Befehl", "Command"},
    {"Geschrieben von", "Written by"},
    {"Spiel", "game"},
    {"QuorvelRTCW", "QuorvelRTCW"},
    {"Entfernen", "Remove"},
    {"Schlie\xDF" "en", "Close"},
    {"Diese Zeilen von %2 binden die Taste %1:\r\n\r\n%3\r\n\r\nSollen sie aus der Datei entfernt werden?",
     "These lines of %2 bind the key %1:\r\n\r\n%3\r\n\r\nRemove them from the file?"},
    {"Die Datei %1 wurde inzwischen ge\xE4ndert. Es wurde nichts entfernt; bitte sieh dir die Taste noch "
     "einmal an.",
     "The file %1 was changed meanwhile. Nothing was removed; please look at the key again."},
    {"%1: frei", "%1: free"},
    {"%1 f\xFChrt aus: %2", "%1 runs: %2"},
    {"%1 ist %2-mal belegt; das Spiel f\xFChrt die letzte Zeile aus: %3",
     "%1 is bound %2 times; the game runs the last line: %3"},
    {"Lese %1 \x85", "Reading %1 \x85"},
    {"\x85 und %1 weitere Zeilen", "\x85 and %1 more lines"},
    {"Geschrieben: %1", "Written: %1"},
    {"Keine Taste gew\xE4hlt", "No key chosen"},
}};

}  // namespace

std::string zusatztext(Zusatztext text, std::string_view catalogdatei) {
    // The enumerator's value is its position in kTexte, so each new enumerator needs its pair at
    // the same place in the table.
    const Paar& paar = kTexte[static_cast<std::size_t>(text)];
    // Only an exact match with the English catalog's name selects English. Every other name,
    // including one in different case, gives German.
    return std::string(catalogdatei == kCatalogEnglisch ? paar.englisch : paar.deutsch);
}

// Replaces %1 to %9 with the matching value from the list. Only one digit is read, so "%10"
// becomes the first value followed by "0". Inserted values are not scanned again, so a value
// holding "%1" stays as it is.
std::string einsetzen(std::string_view muster, std::initializer_list<std::string_view> werte) {
    std::string ergebnis;
    for (std::size_t i = 0; i < muster.size(); ++i) {
        // A '%' at the end finds no digit and is copied as it stands.
        const char ziffer = i + 1 < muster.size() ? muster[i + 1] : '\0';
        // The value may wrap for a non-digit, but it is used only after the digit range has been
        // checked.
        const std::size_t nummer = static_cast<std::size_t>(ziffer - '1');
        // A placeholder without a value stays literal: "%3" with two values remains "%3".
        if (muster[i] == '%' && ziffer >= '1' && ziffer <= '9' && nummer < werte.size()) {
            ergebnis += *(werte.begin() + nummer);
            // Skips the digit just consumed.
            ++i;
        } else {
            ergebnis += muster[i];
        }
    }
    return ergebnis;
}

// The file's path fills %1 and the reason fills %2. The text parameter picks the body, while the
// title is always the file-error title.
Meldung schreibfehlerMeldung(const Dateifehler& fehler, std::string_view catalogdatei, Zusatztext text) {
    return {einsetzen(zusatztext(text, catalogdatei), {fehler.pfad, fehler.grund}),
            zusatztext(Zusatztext::SchreibfehlerTitel, catalogdatei), Symbol::Fehler, Knoepfe::OK};
}

// Shares the write error's title, but shows a warning symbol, since a missing file will be created
// on save.
Meldung lesefehlerMeldung(const Dateifehler& fehler, std::string_view catalogdatei) {
    return {einsetzen(zusatztext(Zusatztext::Lesefehler, catalogdatei), {fehler.pfad, fehler.grund}),
            zusatztext(Zusatztext::SchreibfehlerTitel, catalogdatei), Symbol::Warnung, Knoepfe::OK};
}

// zeichenname supplies the character's printable name for %1.
Meldung zeichenMeldung(char32_t zeichen, std::string_view catalogdatei) {
    return {einsetzen(zusatztext(Zusatztext::Zeichen, catalogdatei), {zeichenname(zeichen)}),
            zusatztext(Zusatztext::ZeichenTitel, catalogdatei), Symbol::Warnung, Knoepfe::OK};
}
