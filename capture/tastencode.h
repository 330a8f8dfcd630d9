#pragma once
// From the physical key to the Windows virtual-key code that a German Windows
// layout reports for it, whatever layout the desktop uses. The physical key is
// named by its PC scan code (set 1): extended keys as 0xE0xx, Pause as 0xE11D.
#include <cstdint>
#include <optional>

inline constexpr std::uint16_t kScancodeEnter = 0x1C;
inline constexpr std::uint16_t kScancodeKeypadEnter = 0xE01C;

// The scan code of an X11/XKB keycode (the Linux evdev code + 8); 0 for a key
// without one.
std::uint16_t scancodeAusX11(std::uint32_t x11Tastencode);

// The scan code of the native code that Windows reports: the scan code with
// 0x100 as the extended-key flag; 0 for none.
std::uint16_t scancodeAusWindows(std::uint32_t windowsScancode);

// The scan code of what the desktop reports as the native scan code of a key.
std::uint16_t scancodeNativ(std::uint32_t nativerScancode);

// The German layout's virtual-key code of the key. The keypad's digit keys
// depend on Num Lock: with it on they give 96 to 105 and 110, with it off the
// codes of the cursor and editing keys (12 for the keypad 5). None for a scan
// code that no key of a German keyboard has.
std::optional<int> virtuellerTastencode(std::uint16_t scancode, bool numLock);

// The scan code of the key that gives the German layout's code, for a desktop
// that reports no scan code; 0 for none.
std::uint16_t scancodeAusCode(int code);
