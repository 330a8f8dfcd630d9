/*
 * Finds the first character in a box's text that the game console would misread and words the
 * warning or question about it. Zeichenpruefung finds the character, feldzeichenMeldung and
 * schreibweisenFrage describe it with the console's reason, and spielschreibweise gives the ASCII
 * spelling offered. The length functions test boxes and a file's lines against the console's
 * limits.
 */
#include "spiel/konsolenzeichen.h"

#include <array>

#include "programm/zusatztexte.h"

namespace {

constexpr char kDel = 0x7F;

// The checks narrow with the box: file boxes are never checked, key boxes only for control
// characters and quotes, and only name boxes for the backslash.
std::optional<Zeichenart> zeichenart(std::string_view text, std::size_t i, Feldart art) {
    if (art == Feldart::Datei) return std::nullopt;
    const char c = text[i];
    // Control bytes are tested first, so a tab is reported as a control character in every box but
    // a file box.
    if (static_cast<unsigned char>(c) < 0x20 || c == kDel) return Zeichenart::Steuerzeichen;
    if (c == '"') return Zeichenart::Anfuehrungszeichen;
    if (art == Feldart::Taste) return std::nullopt;
    // These are the bytes from 0x80 on, in text and name boxes.
    if (static_cast<unsigned char>(c) > 0x7F) return Zeichenart::Fremdzeichen;
    if (c == ';') return Zeichenart::Semikolon;
    // Both bytes must be there: in "a/b" nothing is found, while in "a//b" the first slash, at
    // index 1, is.
    if (text.substr(i, 2) == "//") return Zeichenart::Kommentar;
    if (text.substr(i, 2) == "/*") return Zeichenart::Sternkommentar;
    if (art == Feldart::Name && c == '\\') return Zeichenart::Rueckstrich;
    return std::nullopt;
}

// What the console makes of the character.
Zusatztext grund(const Zeichenfehler& fehler) {
    switch (fehler.art) {
        case Zeichenart::Zeichensatz: return Zusatztext::GrundZeichensatz;
        case Zeichenart::Steuerzeichen:
            // Line ends, DEL and the other control bytes each get their own reason; Fremdzeichen
            // shares the reason of the other control bytes.
            if (fehler.zeichen == '\r' || fehler.zeichen == '\n') return Zusatztext::GrundSteuerzeichen;
            if (fehler.zeichen == static_cast<unsigned char>(kDel)) return Zusatztext::GrundUndruckbar;
            return Zusatztext::GrundLeerzeichen;
        case Zeichenart::Anfuehrungszeichen: return Zusatztext::GrundAnfuehrungszeichen;
        case Zeichenart::Semikolon: return Zusatztext::GrundSemikolon;
        case Zeichenart::Kommentar: return Zusatztext::GrundKommentar;
        case Zeichenart::Fremdzeichen: return Zusatztext::GrundLeerzeichen;
        case Zeichenart::Sternkommentar: return Zusatztext::GrundSternkommentar;
        case Zeichenart::Rueckstrich: return Zusatztext::GrundRueckstrich;
    }
    // Reached only for a value outside the enumerators.
    return Zusatztext::GrundZeichensatz;
}

// The ASCII spelling of each byte from 0x80 on; empty where ASCII has nothing
// close. None of them holds a quote, a semicolon, a slash next to a slash or a
// star, a backslash or a caret (a colour code).
constexpr std::array<std::string_view, 128> kSchreibweisen = {
    "EUR", "", "'", "f", "'", "...", "", "", "", "", "S", "<", "OE", "", "Z", "",      // 0x80
    "", "'", "'", "'", "'", "", "-", "-", "~", "TM", "s", ">", "oe", "", "z", "Y",      // 0x90
    " ", "!", "c", "L", "", "Y", "|", "", "", "(c)", "a", "<<", "", "", "(R)", "",      // 0xA0
    "", "+-", "2", "3", "'", "u", "", "", "", "1", "o", ">>", "1/4", "1/2", "3/4", "?", // 0xB0
    "A", "A", "A", "A", "Ae", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",   // 0xC0
    "D", "N", "O", "O", "O", "O", "Oe", "x", "O", "U", "U", "U", "Ue", "Y", "Th", "ss", // 0xD0
    "a", "a", "a", "a", "ae", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",   // 0xE0
    "d", "n", "o", "o", "o", "o", "oe", "", "o", "u", "u", "u", "ue", "y", "th", "y",   // 0xF0
};

// The character of a byte, as the player sees it, with its code point.
char32_t codepunkt(char byte) { return cp1252ZuUtf16(std::string_view(&byte, 1))[0]; }

std::string zeichenbeschreibung(const Zeichenfehler& fehler, std::string_view catalogdatei) {
    const auto text = [&](Zusatztext t) { return zusatztext(t, catalogdatei); };
    switch (fehler.art) {
        case Zeichenart::Zeichensatz:
            return einsetzen(text(Zusatztext::FremdesZeichen), {zeichenname(fehler.zeichen)});
        case Zeichenart::Steuerzeichen:
            // The tab has its own wording; other control bytes are named by zeichenname.
            if (fehler.zeichen == '\r' || fehler.zeichen == '\n') return text(Zusatztext::Zeilenumbruch);
            if (fehler.zeichen == '\t') return text(Zusatztext::Tabulator);
            return einsetzen(text(Zusatztext::Steuerzeichen), {zeichenname(fehler.zeichen)});
        case Zeichenart::Anfuehrungszeichen:
            return text(Zusatztext::Anfuehrungszeichen);
        case Zeichenart::Semikolon:
            return text(Zusatztext::Semikolon);
        case Zeichenart::Kommentar:
            return text(Zusatztext::Schraegstriche);
        case Zeichenart::Fremdzeichen: {
            // The code point goes back to its byte, so the message shows the character itself
            // beside its name.
            const std::string byte = utf16ZuCp1252Ersatz(std::u16string(1, static_cast<char16_t>(fehler.zeichen)));
            return einsetzen(text(Zusatztext::SichtbaresZeichen), {byte, zeichenname(fehler.zeichen)});
        }
        case Zeichenart::Sternkommentar:
            return text(Zusatztext::SchraegstrichStern);
        case Zeichenart::Rueckstrich:
            return text(Zusatztext::Rueckstrich);
    }
    return {};
}

}  // namespace

std::optional<Zeichenfehler> Zeichenpruefung(const Cp1252Umwandlung& text, Feldart art) {
    // Every byte is scanned before an unencodable character counts. For the text a"b in a text
    // box, the quote at index 1 is reported with its code point.
    for (std::size_t i = 0; i < text.bytes.size(); ++i)
        if (const auto gefunden = zeichenart(text.bytes, i, art))
            return Zeichenfehler{*gefunden, codepunkt(text.bytes[i])};
    // Only a text without misread bytes reports the character that the conversion could not
    // encode.
    if (text.ungueltig) return Zeichenfehler{Zeichenart::Zeichensatz, *text.ungueltig};
    return std::nullopt;
}

Meldung feldzeichenMeldung(std::string_view feld, const Zeichenfehler& fehler, std::string_view catalogdatei) {
    return {einsetzen(zusatztext(Zusatztext::FeldZeichen, catalogdatei),
                      {feld, zeichenbeschreibung(fehler, catalogdatei), zusatztext(grund(fehler), catalogdatei)}),
            zusatztext(Zusatztext::ZeichenTitel, catalogdatei), Symbol::Warnung, Knoepfe::OK};
}

std::string spielschreibweise(std::string_view bytes) {
    std::string ascii;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // ASCII bytes stay; every other byte becomes its table spelling, so a byte with an empty
        // spelling is dropped and one with a longer spelling lengthens the text.
        if (b < 0x80)
            ascii += c;
        else
            ascii += kSchreibweisen[b - 0x80];
    }
    return ascii;
}

Meldung schreibweisenFrage(std::string_view feld, const Zeichenfehler& fehler, Feldart art,
                           std::string_view schreibweise, std::string_view catalogdatei) {
    // The text after the description depends on whether the box is a name box.
    const Zusatztext folge = art == Feldart::Name ? Zusatztext::FremdzeichenName : Zusatztext::FremdzeichenText;
    return {einsetzen(zusatztext(Zusatztext::Fremdzeichenfrage, catalogdatei),
                      {feld, zeichenbeschreibung(fehler, catalogdatei), zusatztext(folge, catalogdatei), schreibweise}),
            zusatztext(Zusatztext::ZeichenTitel, catalogdatei), Symbol::Frage, Knoepfe::JaNein};
}

std::optional<std::size_t> laengengrenze(Feldart art) {
    switch (art) {
        case Feldart::Taste:
        case Feldart::Datei: return std::nullopt;  // a key name, or a whole file the player wrote
        case Feldart::Text: return kLaengsteChatzeile;
        case Feldart::Name: return kLaengsterName;
    }
    return std::nullopt;
}

// The limit is given as a number in the text.
Meldung laengenMeldung(std::string_view feld, std::size_t grenze, std::string_view catalogdatei) {
    return {einsetzen(zusatztext(Zusatztext::Laenge, catalogdatei), {feld, std::to_string(grenze)}),
            zusatztext(Zusatztext::LaengeTitel, catalogdatei), Symbol::Warnung, Knoepfe::OK};
}

std::optional<std::size_t> zuLangeZeile(const std::vector<std::string>& zeilen) {
    // Gives the length of the first line over kLaengsteZeile bytes; a line of exactly that length
    // passes, and no lines give none.
    for (const std::string& zeile : zeilen)
        if (zeile.size() > kLaengsteZeile) return zeile.size();
    return std::nullopt;
}

Meldung zeilenlaengeMeldung(std::string_view datei, std::size_t laenge, std::string_view catalogdatei) {
    // The file's name, the long line's length and the limit fill the text in that order.
    return {einsetzen(zusatztext(Zusatztext::Zeilenlaenge, catalogdatei),
                      {datei, std::to_string(laenge), std::to_string(kLaengsteZeile)}),
            zusatztext(Zusatztext::LaengeTitel, catalogdatei), Symbol::Warnung, Knoepfe::OK};
}
