#pragma once
// The access keys of a menu bar or of one menu (Alt+D opens "Datei", Alt+F
// "File"): each caption, in order, gets the first letter that no caption
// before it has taken, the first letter of a word before the others. Only
// ASCII letters and digits, so that every keyboard layout can type them; a
// caption without a free one gets none. Captions are Windows-1252 bytes.
#include <string>
#include <string_view>
#include <vector>

// The captions with '&' before their access key and every '&' of their own doubled.
std::vector<std::string> mitZugriffstasten(const std::vector<std::string>& beschriftungen);

// A caption as the player reads it: without the mark of its access key.
std::string ohneZugriffsmarke(std::string_view text);
