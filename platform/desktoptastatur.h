#pragma once
// The desktop's keyboard layout, as Tastaturvorgabe reads it: on Windows the
// active keyboard layout's identifier, on X11 the XKB layout of the active
// group, elsewhere (Wayland, no display) the locale of the session.
#include <cstdint>
#include <string>
#include <vector>

std::string desktopTastaturlayout();

// What the desktop's active layout puts on a physical key, without modifiers.
struct Desktopzeichen {
    std::uint32_t x11Tastencode = 0;  // the Linux evdev code + 8
    bool tot = false;                 // a dead key: it types nothing by itself
    char32_t zeichen = 0;             // else its character; 0 for none
};

// Every key's, on X11 (through libxkbcommon's reading of the key's symbol);
// empty where the desktop does not tell.
std::vector<Desktopzeichen> desktopTastenzeichen();
