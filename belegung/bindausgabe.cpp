/*
 * Writes the game's binds as UTF-8 text of tab-separated fields, one line per bind. Bindausgabe
 * sorts pointers to the entries by key name and passes each text field through Ausgabefeld.
 * Ausgabefeld converts Windows-1252 to UTF-8 and escapes every byte that could break a field or a
 * line.
 */
#include "belegung/bindausgabe.h"

#include <algorithm>
#include <vector>

#include "grund/cp1252.h"

std::string Ausgabefeld(std::string_view cp1252) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string feld;
    feld.reserve(cp1252.size());
    // Bytes from a up to i pass through unchanged and are converted in one run when an escaped
    // byte or the end is reached.
    std::size_t a = 0;  // the first byte not yet written
    for (std::size_t i = 0; i < cp1252.size(); ++i) {
        const auto b = static_cast<unsigned char>(cp1252[i]);
        const char16_t zeichen = cp1252Zeichen(b);
        // A byte is kept if it is printable, is not a backslash and does not map into 0x80 to
        // 0x9F, the control range of Unicode. Anything else ends the run.
        if (b >= 0x20 && b != 0x7F && b != '\\' && (zeichen < 0x80 || zeichen >= 0xA0)) continue;
        feld += cp1252ZuUtf8(cp1252.substr(a, i - a));
        a = i + 1;
        switch (b) {
            case '\\': feld += "\\\\"; break;
            case '\t': feld += "\\t"; break;
            case '\r': feld += "\\r"; break;
            case '\n': feld += "\\n"; break;
            default:
                feld += "\\x";
                feld += kHex[b >> 4];
                // For example, byte 0x1B gives kHex[1] and kHex[11], so it is written "\x1b".
                feld += kHex[b & 0xF];
        }
    }
    feld += cp1252ZuUtf8(cp1252.substr(a));
    return feld;
}

std::string Bindausgabe(const Belegungsstand& stand) {
    std::vector<const Bindeintrag*> binds;
    for (const Bindeintrag& e : stand.eintraege) binds.push_back(&e);
    // std::string's < orders names by their bytes. Pointers are sorted, so no entry is copied.
    std::sort(binds.begin(), binds.end(), [](const Bindeintrag* a, const Bindeintrag* b) { return a->name < b->name; });
    std::string text;
    for (const Bindeintrag* b : binds) {
        text += Ausgabefeld(b->name);
        text += '\t';
        text += Ausgabefeld(b->befehl);
        text += '\t';
        text += Ausgabefeld(b->ort.datei) + ":" + std::to_string(b->ort.zeile);
        text += '\t';
        text += b->eigen ? "own" : "player";
        text += '\n';
    }
    return text;
}
