#pragma once
// The names by which the player's game knows each physical key. A key is its
// PC scan code (set 1: extended keys as 0xE0xx, Pause as 0xE11D, Num Lock as
// 0x45). The original game names it through the fixed table of its language;
// the open-source port by the symbol that the desktop's layout puts on it.
// Every name here is one the game binds to that very key. Names are ASCII.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "programm/spielart.h"

inline constexpr std::uint16_t kScancodeEsc = 0x01;
inline constexpr std::uint16_t kScancodeKonsole = 0x29;  // left of 1

// The symbol of a key in the desktop's layout, without modifiers: the port
// names the keys of the typing block by it. A dead key gives the port no key.
struct Tastensymbol {
    enum class Art { Keins, Zeichen, Tot };
    Art art = Art::Keins;
    char32_t zeichen = 0;  // for Zeichen; a letter in either case

    static Tastensymbol aus(char32_t c) { return {Art::Zeichen, c}; }
    static Tastensymbol tot() { return {Art::Tot, 0}; }
};

// The name of the key in the player's game; none when the game has no name
// for it (or, in the port, gives it no key at all).
std::optional<std::string> Tastenname(Spielart art, std::uint16_t scancode, Tastensymbol symbol = {});

// Every physical key of a PC keyboard that some game kind names, in scan-code
// order: the keys a keyboard picture shows.
const std::vector<std::uint16_t>& Tastenliste();

// Whether the game keeps the key for its console, so that a bind on it never
// runs: the key left of 1 in the original game; in the port the keys that its
// setting cl_consoleKeys names (spiel/spielbelegung's Konsolentasten).
bool Konsolentaste(Spielart art, std::uint16_t scancode, std::string_view name, const std::vector<int>& konsolentasten);

// The names that the capture window gives outside the tables.
inline constexpr std::string_view kNameEnter = "ENTER";
inline constexpr std::string_view kNameKeypadEnter = "KP_ENTER";
inline constexpr std::string_view kNameTab = "TAB";
inline constexpr std::string_view kNameMaus1 = "MOUSE1";
inline constexpr std::string_view kNameMaus2 = "MOUSE2";
inline constexpr std::string_view kNameMaus3 = "MOUSE3";
inline constexpr std::string_view kNameMaus4 = "MOUSE4";
inline constexpr std::string_view kNameMaus5 = "MOUSE5";
inline constexpr std::string_view kNameRadHoch = "MWHEELUP";
inline constexpr std::string_view kNameRadRunter = "MWHEELDOWN";
