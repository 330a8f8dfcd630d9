#include "app/zusatztexte.h"

#include <array>

#include "app/catalog.h"
#include "grund/cp1252.h"

namespace {

struct Paar {
    std::string_view deutsch;
    std::string_view englisch;
};

// In the order of Zusatztext.
constexpr std::array<Paar, 33> kTexte = {{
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
    {"Die Datei %1 ist %2 Bytes gro\xDF. Der Editor \xF6" "ffnet Konfigurationsdateien bis %3 Bytes; diese Datei "
     "wurde nicht geladen und wird nicht \xFC" "berschrieben.",
     "The file %1 is %2 bytes large. The editor opens configuration files of up to %3 bytes; this file was "
     "not loaded and will not be overwritten."},
    {"Die Datei %1 konnte nicht gelesen werden. Der Editor speichert nicht \xFC" "ber eine Datei, die er nicht "
     "gesehen hat; es wurde nichts geschrieben. Lade die Datei neu, sobald sie lesbar ist.\r\n\r\nGrund: %2",
     "The file %1 could not be read. The editor does not save over a file it has not seen; nothing was "
     "written. Load the file again once it can be read.\r\n\r\nReason: %2"},
    {"Datei ge\xE4ndert", "File changed"},
    {"Die Datei %1 wurde ge\xE4ndert, seit der Editor sie geladen hat (etwa vom Spiel oder von einem "
     "Script-Fenster).\r\n\r\nJa: die Datei neu laden (die \xC4nderungen im Editor gehen verloren).\r\n"
     "Nein: die Datei mit dem Text des Editors \xFC" "berschreiben.\r\nAbbrechen: nichts schreiben und den "
     "Text behalten.",
     "The file %1 was changed since the editor loaded it (for example by the game or a script "
     "window).\r\n\r\nYes: load the file again (the changes in the editor are lost).\r\nNo: overwrite the "
     "file with the editor's text.\r\nCancel: write nothing and keep the text."},
    {"Spielordner wird gesucht ...", "Searching for the game ..."},
    {"Die Datei %1 konnte nicht geschrieben werden.\r\n\r\nGrund: %2\r\n\r\nDie schon ge\xE4nderte Datei %3 "
     "konnte nicht zur\xFC" "ckgesetzt werden: Sie enth\xE4lt den neuen Text. Ihr alter Text liegt in %4.",
     "The file %1 could not be written.\r\n\r\nReason: %2\r\n\r\nThe file %3, already changed, could not be "
     "put back: it holds the new text. Its old text lies in %4."},
}};

}  // namespace

std::string zusatztext(Zusatztext text, std::string_view catalogdatei) {
    const Paar& paar = kTexte[static_cast<std::size_t>(text)];
    return std::string(catalogdatei == kCatalogEnglisch ? paar.englisch : paar.deutsch);
}

std::string einsetzen(std::string_view muster, std::initializer_list<std::string_view> werte) {
    std::string ergebnis;
    for (std::size_t i = 0; i < muster.size(); ++i) {
        const char ziffer = i + 1 < muster.size() ? muster[i + 1] : '\0';
        const std::size_t nummer = static_cast<std::size_t>(ziffer - '1');
        if (muster[i] == '%' && ziffer >= '1' && ziffer <= '9' && nummer < werte.size()) {
            ergebnis += *(werte.begin() + nummer);
            ++i;
        } else {
            ergebnis += muster[i];
        }
    }
    return ergebnis;
}

Meldung schreibfehlerMeldung(const Dateifehler& fehler, std::string_view catalogdatei, Zusatztext text) {
    if (!fehler.nichtZurueck.empty())
        return {einsetzen(zusatztext(Zusatztext::NichtZurueck, catalogdatei),
                          {fehler.pfad, fehler.grund, fehler.nichtZurueck, fehler.altLiegt}),
                zusatztext(Zusatztext::SchreibfehlerTitel, catalogdatei), Symbol::Fehler, Knoepfe::OK};
    return {einsetzen(zusatztext(text, catalogdatei), {fehler.pfad, fehler.grund}),
            zusatztext(Zusatztext::SchreibfehlerTitel, catalogdatei), Symbol::Fehler, Knoepfe::OK};
}

Meldung lesefehlerMeldung(const Dateifehler& fehler, std::string_view catalogdatei) {
    return {einsetzen(zusatztext(Zusatztext::Lesefehler, catalogdatei), {fehler.pfad, fehler.grund}),
            zusatztext(Zusatztext::SchreibfehlerTitel, catalogdatei), Symbol::Warnung, Knoepfe::OK};
}

Meldung zeichenMeldung(char32_t zeichen, std::string_view catalogdatei) {
    return {einsetzen(zusatztext(Zusatztext::Zeichen, catalogdatei), {zeichenname(zeichen)}),
            zusatztext(Zusatztext::ZeichenTitel, catalogdatei), Symbol::Warnung, Knoepfe::OK};
}
