#pragma once
// Names of files and programs compared as Windows and the game's installers
// write them: ASCII letters without regard to case, every other byte exactly.
#include <algorithm>
#include <string_view>

inline char kleinbuchstabe(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline bool gleichOhneGross(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return kleinbuchstabe(x) == kleinbuchstabe(y); });
}
