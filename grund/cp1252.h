#pragma once
// Windows-1252 is the byte encoding of every file the program and the game share.
// The GUI and the system's paths work in UTF-16; these functions are the only bridge.
#include <optional>
#include <string>
#include <string_view>

std::u16string cp1252ZuUtf16(std::string_view bytes);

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
