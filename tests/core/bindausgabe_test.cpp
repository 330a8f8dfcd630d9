// What `--binds` prints: one line per key with exactly four tab-separated
// fields, in UTF-8, whatever bytes the game's files hold; a script reads each
// field back to the game's own bytes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "belegung/bindausgabe.h"
#include "grund/cp1252.h"

namespace {

using namespace std::string_literals;

// One field read back as a script would: the escapes undone and the UTF-8
// turned into the game's Windows-1252 bytes. None for a field that holds
// what the output promises not to write: an unknown escape, a raw control
// character (C0, DEL, C1) or no UTF-8.
std::optional<std::string> zurueck(std::string_view feld) {
    std::string bytes;
    for (std::size_t i = 0; i < feld.size();) {
        const auto b = static_cast<unsigned char>(feld[i]);
        if (b == '\\') {
            if (i + 1 >= feld.size()) return std::nullopt;
            const char art = feld[i + 1];
            if (art == '\\' || art == 't' || art == 'r' || art == 'n') {
                bytes += art == '\\' ? '\\' : art == 't' ? '\t' : art == 'r' ? '\r' : '\n';
                i += 2;
                continue;
            }
            if (art != 'x' || i + 4 > feld.size()) return std::nullopt;
            const std::string hex(feld.substr(i + 2, 2));
            if (hex.find_first_not_of("0123456789abcdef") != std::string::npos) return std::nullopt;
            bytes += static_cast<char>(std::stoi(hex, nullptr, 16));
            i += 4;
            continue;
        }
        char32_t zeichen;
        std::size_t laenge;
        if (b < 0x80) {
            zeichen = b;
            laenge = 1;
        } else if ((b & 0xE0) == 0xC0) {
            zeichen = b & 0x1F;
            laenge = 2;
        } else if ((b & 0xF0) == 0xE0) {
            zeichen = b & 0x0F;
            laenge = 3;
        } else {
            return std::nullopt;
        }
        if (i + laenge > feld.size()) return std::nullopt;
        for (std::size_t k = 1; k < laenge; ++k) {
            const auto folge = static_cast<unsigned char>(feld[i + k]);
            if ((folge & 0xC0) != 0x80) return std::nullopt;
            zeichen = zeichen << 6 | (folge & 0x3F);
        }
        if (zeichen < 0x20 || (zeichen >= 0x7F && zeichen < 0xA0)) return std::nullopt;
        const Cp1252Umwandlung byte = utf16ZuCp1252(std::u16string(1, static_cast<char16_t>(zeichen)));
        if (byte.ungueltig) return std::nullopt;
        bytes += byte.bytes;
        i += laenge;
    }
    return bytes;
}

std::vector<std::string> teile(std::string_view text, char trenner) {
    std::vector<std::string> teile;
    std::size_t a = 0;
    for (std::size_t e; (e = text.find(trenner, a)) != std::string_view::npos; a = e + 1)
        teile.emplace_back(text.substr(a, e - a));
    teile.emplace_back(text.substr(a));
    return teile;
}

struct Feindlich {
    const char* fall;
    std::string befehl;    // as the game holds it: Windows-1252 bytes
    std::string gedruckt;  // the field as --binds writes it
};

// What a command can hold once the game has read it (a control byte, DEL,
// bytes above 127 inside quotes, a tab), and what none can but the text must
// still survive (CR, LF, NUL).
const Feindlich kFeindlich[] = {
    {"tab", "say a\tb", "say a\\tb"},
    {"line ends", "say a\r\nb\rc", "say a\\r\\nb\\rc"},
    {"NUL", "say a\0b"s, "say a\\x00b"},
    {"ESC of a terminal colour", "say \x1b[31mred", "say \\x1b[31mred"},
    {"DEL and 0x01", "say \x7f\x01", "say \\x7f\\x01"},
    {"a backslash before what looks like an escape", "say C:\\x41\\n\\", "say C:\\\\x41\\\\n\\\\"},
    {"umlauts in Windows-1252", "say Tsch\xFCss \xC4\xD6\xDC\xDF", "say Tsch\u00FCss \u00C4\u00D6\u00DC\u00DF"},
    {"the bytes 0x80 to 0x9F that Windows-1252 defines", "say \x80\x84\x9F", "say \u20AC\u201E\u0178"},
    {"the five it leaves undefined", "say \x81\x8D\x8F\x90\x9D", "say \\x81\\x8d\\x8f\\x90\\x9d"},
    {"no-break space and \xFF", "say \xA0\xFF", "say \u00A0\u00FF"},
};

TEST(Bindausgabe, FeindlicheBefehleKommenFeldFuerFeldZurueck) {
    Belegungsstand stand;
    int taste = 'a';
    for (const Feindlich& f : kFeindlich) {
        Bindeintrag e;
        e.taste = taste;
        e.name = std::string(1, static_cast<char>(taste++));
        e.befehl = f.befehl;
        e.ort.datei = "wolfconfig_mp.cfg";
        e.ort.zeile = 7;
        stand.eintraege.push_back(e);
    }
    const std::vector<std::string> zeilen = teile(Bindausgabe(stand), '\n');
    ASSERT_EQ(zeilen.size(), std::size(kFeindlich) + 1);
    EXPECT_EQ(zeilen.back(), "");  // the last line ends too
    for (std::size_t i = 0; i < std::size(kFeindlich); ++i) {
        const Feindlich& f = kFeindlich[i];
        const std::vector<std::string> felder = teile(zeilen[i], '\t');
        ASSERT_EQ(felder.size(), 4u) << f.fall << ": " << zeilen[i];
        EXPECT_EQ(felder[0], std::string(1, static_cast<char>('a' + i))) << f.fall;
        EXPECT_EQ(felder[1], f.gedruckt) << f.fall;
        EXPECT_EQ(zurueck(felder[1]), f.befehl) << f.fall;
        EXPECT_EQ(felder[2], "wolfconfig_mp.cfg:7") << f.fall;
        EXPECT_EQ(felder[3], "player") << f.fall;
    }
}

// Every byte in every field: the key's name (the game names the backslash
// key `\`), the command and the file; each reads back whole, and a line
// still holds four fields.
TEST(Bindausgabe, JedesByteInJedemFeld) {
    std::string alle;
    for (int b = 0; b < 256; ++b) alle += static_cast<char>(b);
    Belegungsstand stand;
    Bindeintrag e;
    e.taste = '\\';
    e.name = "\\";
    e.befehl = alle;
    e.ort.datei = "sub\t" + alle + ".cfg";
    e.ort.zeile = 12;
    e.eigen = true;
    stand.eintraege.push_back(e);
    const std::string text = Bindausgabe(stand);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    const std::vector<std::string> felder = teile(std::string_view(text).substr(0, text.size() - 1), '\t');
    ASSERT_EQ(felder.size(), 4u) << text;
    EXPECT_EQ(felder[0], "\\\\");
    EXPECT_EQ(zurueck(felder[0]), "\\");
    EXPECT_EQ(zurueck(felder[1]), alle);
    const std::string ort = felder[2];
    ASSERT_TRUE(ort.ends_with(":12")) << ort;
    EXPECT_EQ(zurueck(std::string_view(ort).substr(0, ort.size() - 3)), e.ort.datei);
    EXPECT_EQ(felder[3], "own");
}

}  // namespace
