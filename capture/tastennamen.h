#pragma once
// The game's key names for the Windows virtual-key codes that a German Windows
// layout reports, one table per in-game layout. Names are Windows-1252 bytes.
#include <cstdint>
#include <optional>
#include <string_view>

// In-game layouts as the settings store them in Tastatur.
inline constexpr std::int16_t kLayoutDeutsch = 0;
inline constexpr std::int16_t kLayoutEnglisch = 1;

// The name of a released key in the table of the layout: the English table for
// layout 1, the German one for every other value. None when the code has no name.
std::optional<std::string_view> Tastenname(std::int16_t layout, int code);

// The names that the capture window gives outside the tables.
inline constexpr std::string_view kNameEnter = "ENTER";
inline constexpr std::string_view kNameKeypadEnter = "KP_ENTER";
inline constexpr std::string_view kNameTab = "TAB";
inline constexpr std::string_view kNameMaus1 = "MOUSE1";
inline constexpr std::string_view kNameMaus2 = "MOUSE2";
