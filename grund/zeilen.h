#pragma once
// Lines as the game's files and the program's own hold them: each one ends
// with CR LF. Every text that the program puts together line by line is
// joined here.
#include <string>
#include <string_view>

inline constexpr std::string_view kZeilenende = "\r\n";

// Appends the line and its CR LF to the bytes.
void zeileAnhaengen(std::string& bytes, std::string_view zeile);
