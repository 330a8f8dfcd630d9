#include "capture/tastencode.h"

#include <array>

namespace {

constexpr std::uint16_t kPause = 0xE11D;

// Keys whose code follows Num Lock: scan code, code with Num Lock on, code with it off.
struct Ziffernblocktaste {
    std::uint16_t scancode;
    int an;
    int aus;
};

constexpr std::array<Ziffernblocktaste, 11> kZiffernblock = {{
    {0x47, 103, 36},  // 7 / Home
    {0x48, 104, 38},  // 8 / Up
    {0x49, 105, 33},  // 9 / Page Up
    {0x4B, 100, 37},  // 4 / Left
    {0x4C, 101, 12},  // 5 / Clear
    {0x4D, 102, 39},  // 6 / Right
    {0x4F, 97, 35},   // 1 / End
    {0x50, 98, 40},   // 2 / Down
    {0x51, 99, 34},   // 3 / Page Down
    {0x52, 96, 45},   // 0 / Insert
    {0x53, 110, 46},  // decimal / Delete
}};

// Codes of the keys without the extended prefix, by scan code; 0 for none.
// The letters follow the German layout: 0x15 is Z, 0x2C is Y.
constexpr std::array<std::uint8_t, 0x80> kEinfach = [] {
    std::array<std::uint8_t, 0x80> t{};
    const char* const reihe1 = "1234567890";
    for (int i = 0; i < 10; ++i) t[0x02 + i] = static_cast<std::uint8_t>(reihe1[i]);
    const char* const reihe2 = "QWERTZUIOP";
    for (int i = 0; i < 10; ++i) t[0x10 + i] = static_cast<std::uint8_t>(reihe2[i]);
    const char* const reihe3 = "ASDFGHJKL";
    for (int i = 0; i < 9; ++i) t[0x1E + i] = static_cast<std::uint8_t>(reihe3[i]);
    const char* const reihe4 = "YXCVBNM";
    for (int i = 0; i < 7; ++i) t[0x2C + i] = static_cast<std::uint8_t>(reihe4[i]);
    for (int i = 0; i < 10; ++i) t[0x3B + i] = static_cast<std::uint8_t>(112 + i);  // F1 to F10
    for (int i = 0; i < 11; ++i) t[0x64 + i] = static_cast<std::uint8_t>(124 + i);  // F13 to F23
    t[0x76] = 135;  // F24
    t[0x01] = 27;   // Esc
    t[0x0C] = 219;  // ß
    t[0x0D] = 221;  // ´
    t[0x0E] = 8;    // Backspace
    t[0x0F] = 9;    // Tab
    t[0x1A] = 186;  // ü, the key right of P
    t[0x1B] = 187;  // +
    t[0x1C] = 13;   // Enter
    t[0x1D] = 17;   // left Ctrl
    t[0x27] = 192;  // ö
    t[0x28] = 222;  // ä
    t[0x29] = 220;  // ^
    t[0x2A] = 16;   // left Shift
    t[0x2B] = 191;  // #
    t[0x33] = 188;  // ,
    t[0x34] = 190;  // .
    t[0x35] = 189;  // -
    t[0x36] = 16;   // right Shift
    t[0x37] = 106;  // keypad *
    t[0x38] = 18;   // left Alt
    t[0x39] = 32;   // Space
    t[0x3A] = 20;   // Caps Lock
    t[0x45] = 144;  // Num Lock
    t[0x46] = 145;  // Scroll Lock
    t[0x4A] = 109;  // keypad -
    t[0x4E] = 107;  // keypad +
    t[0x54] = 44;   // SysRq, Print Screen with Alt
    t[0x56] = 226;  // < > |
    t[0x57] = 122;  // F11
    t[0x58] = 123;  // F12
    return t;
}();

int erweitert(std::uint8_t code) {
    switch (code) {
        case 0x10: return 177;  // previous track
        case 0x19: return 176;  // next track
        case 0x1C: return 13;   // keypad Enter
        case 0x1D: return 17;   // right Ctrl
        case 0x20: return 173;  // mute
        case 0x22: return 179;  // play/pause
        case 0x24: return 178;  // stop
        case 0x2E: return 174;  // volume down
        case 0x30: return 175;  // volume up
        case 0x35: return 111;  // keypad /
        case 0x37: return 44;   // Print Screen
        case 0x38: return 18;   // right Alt, AltGr
        case 0x46: return 3;    // Break, Ctrl with Pause
        case 0x47: return 36;   // Home
        case 0x48: return 38;   // Up
        case 0x49: return 33;   // Page Up
        case 0x4B: return 37;   // Left
        case 0x4D: return 39;   // Right
        case 0x4F: return 35;   // End
        case 0x50: return 40;   // Down
        case 0x51: return 34;   // Page Down
        case 0x52: return 45;   // Insert
        case 0x53: return 46;   // Delete
        case 0x5B: return 91;   // left Windows key
        case 0x5C: return 92;   // right Windows key
        case 0x5D: return 93;   // context menu
        case 0x5F: return 95;   // sleep
        default: return 0;
    }
}

// Scan codes of the evdev codes from 84 on; those below are the scan code itself.
std::uint16_t ausEvdevAbKey84(std::uint32_t evdev) {
    if (evdev >= 183 && evdev <= 193) return static_cast<std::uint16_t>(0x64 + (evdev - 183));  // F13 to F23
    switch (evdev) {
        case 86: return 0x56;    // 102nd key, < > |
        case 87: return 0x57;    // F11
        case 88: return 0x58;    // F12
        case 96: return 0xE01C;  // keypad Enter
        case 97: return 0xE01D;  // right Ctrl
        case 98: return 0xE035;  // keypad /
        case 99: return 0xE037;  // Print Screen, SysRq
        case 100: return 0xE038; // right Alt, AltGr
        case 102: return 0xE047; // Home
        case 103: return 0xE048; // Up
        case 104: return 0xE049; // Page Up
        case 105: return 0xE04B; // Left
        case 106: return 0xE04D; // Right
        case 107: return 0xE04F; // End
        case 108: return 0xE050; // Down
        case 109: return 0xE051; // Page Down
        case 110: return 0xE052; // Insert
        case 111: return 0xE053; // Delete
        case 113: return 0xE020; // mute
        case 114: return 0xE02E; // volume down
        case 115: return 0xE030; // volume up
        case 119: return kPause;
        case 125: return 0xE05B; // left Windows key
        case 126: return 0xE05C; // right Windows key
        case 127: return 0xE05D; // context menu
        case 142: return 0xE05F; // sleep
        case 163: return 0xE019; // next track
        case 164: return 0xE022; // play/pause
        case 165: return 0xE010; // previous track
        case 166: return 0xE024; // stop
        case 194: return 0x76;   // F24
        default: return 0;
    }
}

}  // namespace

std::uint16_t scancodeAusX11(std::uint32_t x11Tastencode) {
    if (x11Tastencode < 8) return 0;
    const std::uint32_t evdev = x11Tastencode - 8;
    if (evdev >= 1 && evdev <= 83) return static_cast<std::uint16_t>(evdev);
    return ausEvdevAbKey84(evdev);
}

std::uint16_t scancodeAusWindows(std::uint32_t windowsScancode) {
    const std::uint32_t code = windowsScancode & 0x1FF;
    // Windows swaps the two: Num Lock comes as extended 0x45, Pause as plain 0x45.
    if (code == 0x145) return 0x45;
    if (code == 0x45) return kPause;
    if (code & 0x100) return static_cast<std::uint16_t>(0xE000 | (code & 0xFF));
    return static_cast<std::uint16_t>(code);
}

std::uint16_t scancodeNativ(std::uint32_t nativerScancode) {
#ifdef _WIN32
    return scancodeAusWindows(nativerScancode);
#else
    return scancodeAusX11(nativerScancode);
#endif
}

std::optional<int> virtuellerTastencode(std::uint16_t scancode, bool numLock) {
    for (const Ziffernblocktaste& taste : kZiffernblock)
        if (taste.scancode == scancode) return numLock ? taste.an : taste.aus;
    int code = 0;
    if (scancode == kPause)
        code = 19;
    else if ((scancode & 0xFF00) == 0xE000)
        code = erweitert(static_cast<std::uint8_t>(scancode & 0xFF));
    else if (scancode < kEinfach.size())
        code = kEinfach[scancode];
    if (code == 0) return std::nullopt;
    return code;
}

std::uint16_t scancodeAusCode(int code) {
    for (const bool numLock : {true, false}) {
        for (std::uint16_t scancode = 1; scancode < kEinfach.size(); ++scancode)
            if (virtuellerTastencode(scancode, numLock) == code) return scancode;
        for (std::uint16_t scancode = 0xE001; scancode <= 0xE0FF; ++scancode)
            if (virtuellerTastencode(scancode, numLock) == code) return scancode;
    }
    return code == 19 ? kPause : 0;
}
