#pragma once
// Windows-1252 is the byte encoding of every file the program and the game share.
// The GUI and the system's paths work in UTF-16, a terminal in UTF-8; these functions are the only bridge.
#include <optional>
#include <string>
#include <string_view>

std::u16string cp1252ZuUtf16(std::string_view bytes);

// The character of one byte. The five bytes that Windows leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) give their C1 control code point.
char16_t cp1252Zeichen(unsigned char byte);

// The text in UTF-8, for a terminal and the programs that read one.
std::string cp1252ZuUtf8(std::string_view bytes);

struct Cp1252Umwandlung {
    std::string bytes;                 // the whole text, or the part before ungueltig
    std::optional<char32_t> ungueltig; // first character that Windows-1252 cannot hold
};

Cp1252Umwandlung utf16ZuCp1252(std::u16string_view text);

// For naming a thing in a message: every character Windows-1252 cannot hold
// becomes a question mark, as a Windows program without Unicode shows it.
std::string utf16ZuCp1252Ersatz(std::u16string_view text);

// The character in the form U+00E9, for naming it in a message.
std::string zeichenname(char32_t zeichen);
