#include "grund/cp1252.h"

#include <array>
#include <cstdio>

namespace {

// Code points of the bytes 0x80 to 0x9F. The five bytes that Windows leaves
// undefined keep their C1 code point, so that every byte survives a round trip.
constexpr std::array<char16_t, 32> kOberhalb80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::optional<char> alsByte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kOberhalb80.size(); ++i)
        if (kOberhalb80[i] == c) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

}  // namespace

char16_t cp1252Zeichen(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kOberhalb80[byte - 0x80] : char16_t{byte};
}

std::u16string cp1252ZuUtf16(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (unsigned char b : bytes) text.push_back(cp1252Zeichen(b));
    return text;
}

std::string cp1252ZuUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (unsigned char b : bytes) {
        const char16_t z = cp1252Zeichen(b);
        if (z < 0x80) {
            text.push_back(static_cast<char>(z));
        } else if (z < 0x800) {
            text.push_back(static_cast<char>(0xC0 | (z >> 6)));
            text.push_back(static_cast<char>(0x80 | (z & 0x3F)));
        } else {
            text.push_back(static_cast<char>(0xE0 | (z >> 12)));
            text.push_back(static_cast<char>(0x80 | ((z >> 6) & 0x3F)));
            text.push_back(static_cast<char>(0x80 | (z & 0x3F)));
        }
    }
    return text;
}

namespace {

// Walks the characters of the text (a surrogate pair is one) and hands each
// one that Windows-1252 cannot hold to `fehlt`, which says whether to go on;
// where it says no, the bytes before that character are the result.
template <class Fehlt>
std::string umwandeln(std::u16string_view text, Fehlt fehlt) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        if (auto b = alsByte(c))
            bytes.push_back(*b);
        else if (!fehlt(c, bytes))
            return bytes;
    }
    return bytes;
}

}  // namespace

Cp1252Umwandlung utf16ZuCp1252(std::u16string_view text) {
    Cp1252Umwandlung ergebnis;
    ergebnis.bytes = umwandeln(text, [&ergebnis](char32_t c, std::string&) {
        ergebnis.ungueltig = c;
        return false;
    });
    return ergebnis;
}

std::string utf16ZuCp1252Ersatz(std::u16string_view text) {
    return umwandeln(text, [](char32_t, std::string& bytes) {
        bytes.push_back('?');
        return true;
    });
}

std::string zeichenname(char32_t zeichen) {
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "U+%04X", static_cast<unsigned>(zeichen));
    return puffer;
}
