#pragma once
// The names of the game's files in the game directory that the program reads and writes.
#include <string_view>

inline constexpr std::string_view kWolfconfig = "wolfconfig_mp.cfg";
inline constexpr std::string_view kAutoexec = "autoexec.cfg";
inline constexpr std::string_view kAliasdatei = "bindalias_rtcw.cfg";
