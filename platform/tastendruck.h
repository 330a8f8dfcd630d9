#pragma once
// What a window that takes the player's keys and mouse buttons itself learns
// of them (Fensterkern::nimmEingaben): the physical key as the desktop
// reports it, what the keystroke types and what the desktop's layout puts on
// the key; the button released and the turn of the wheel.
#include <cstdint>

struct Tastendruck {
    bool runter = true;  // key down (and each repeat of a held key); false: key up
    // The physical key: on Windows its scan code with 0x100 for the extended
    // flag (lParam bits 16 to 24), on X11 the keycode (the evdev code + 8); 0
    // when the desktop does not tell.
    std::uint32_t nativerScancode = 0;
    // Windows' virtual-key code of the key (on Qt from its key, as a German
    // layout gives it: the keypad's digits 96 to 105 and 110 with Num Lock on);
    // 0 for none.
    int code = 0;
    bool ziffernblock = false;  // a key of the keypad
    // The first character that the keystroke types (Tab 9, Enter 13); 0 for none.
    char32_t zeichen = 0;
    // The character that the desktop's layout puts on the key; 0 for none.
    char32_t symbol = 0;
    bool totetaste = false;  // a dead key of the layout: it types nothing by itself
    // Held at the moment of the event; AltGr counts as Ctrl and Alt, as on Windows.
    bool umschalt = false, strg = false, alt = false;
    bool wiederholt = false;  // the desktop repeats a held key
};

struct Mausereignis {
    // The button released over the window: 1 left, 2 right, 3 middle, 4 back
    // (the side button nearer the player), 5 forward; 0 for none or another.
    int knopf = 0;
    // A turn of the wheel: 120 a notch away from the player, negative towards
    // him; 0 for none (a sideways wheel).
    int drehung = 0;
};
