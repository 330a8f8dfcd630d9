#pragma once
// The keyboard and mouse that the key-bindings window draws: every physical key
// of a full-size keyboard with the extra key beside left Shift, where it lies
// on the board, and the mouse's buttons and wheel beside it. The names come
// from the game's tables for the in-game layout, and in the port from what the
// desktop's layout puts on each key.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "capture/tastennamen.h"

struct Tastenfeld {
    std::uint16_t scancode = 0;   // the physical key (set 1, extended as 0xE0xx); 0 for the mouse
    std::string_view mausname;    // the mouse button's or the wheel's name
    double x = 0, y = 0;          // the top left corner, in key widths
    double breite = 1, hoehe = 1;
};

// Keyboard first, row by row from the top left, then the mouse.
const std::vector<Tastenfeld>& Tastaturfelder();

// The width and height of the whole picture, in key widths.
inline constexpr double kBildbreite = 28.25;
inline constexpr double kBildhoehe = 6.5;
// Where the mouse begins.
inline constexpr double kMauslinks = 23.5;

// What the desktop's layout puts on each physical key, by scan code: the port
// names the keys of the typing block by it.
using Tastensymbole = std::map<std::uint16_t, Tastensymbol>;

// The name by which the player's game knows the physical key; none when it has
// none. The one place that turns a physical key into a game key name here.
std::optional<std::string> Tastenbeschriftung(std::int16_t tastatur, std::uint16_t scancode, Tastensymbol symbol = {});

// The name of a field: its key's name, or the mouse button's.
std::optional<std::string> Feldname(std::int16_t tastatur, const Tastenfeld& feld, const Tastensymbole& symbole = {});

enum class Richtung { Links, Rechts, Hoch, Runter };

// The field that an arrow key moves to: the nearest one in that direction,
// preferring one in the same row or column; `von` itself when there is none.
std::size_t Nachbarfeld(std::size_t von, Richtung richtung);
