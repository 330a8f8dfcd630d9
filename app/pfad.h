#pragma once
// Paths of the program's and the game's files. Paths are kept as Windows-1252
// bytes, as the settings file stores them, and turned into a native path only
// when a file is opened.
#include <filesystem>
#include <string>
#include <string_view>

// The platform's own separator: a game directory ends with it.
inline constexpr char kTrenner = static_cast<char>(std::filesystem::path::preferred_separator);

std::filesystem::path nativerPfad(std::string_view cp1252Pfad);
std::string cp1252Pfad(const std::filesystem::path& pfad);  // unrepresentable characters fail: empty

// A file of the program: its folder, the separator and the file name.
std::string programmdatei(std::string_view programmordner, std::string_view name);
