#pragma once
// What a desktop's keyboard layout puts on a physical key, without modifiers.
#include <cstdint>

struct Desktopzeichen {
    std::uint32_t x11Tastencode = 0;  // the Linux evdev code + 8
    bool tot = false;                 // a dead key: it types nothing by itself
    char32_t zeichen = 0;             // else its character; 0 for none
};
