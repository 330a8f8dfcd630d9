/*
 * Turns a Win32 key message into a Tastendruck, and a mouse button release or wheel message into a
 * Mausereignis. For a key, the 9-bit scan code comes from lParam. The typed character comes from a
 * WM_CHAR or WM_SYSCHAR that is peeked at but left in the queue. The scan code plus 8 is looked up
 * in the layout's Desktopzeichen list for the key's own character and dead-key flag. The modifiers
 * are read with GetKeyState as the message is handled.
 */
#include "platform/win32/win32tastendruck.h"

#include <algorithm>

namespace {

// Lparam's scan code with the extended flag (bit 24) as 0x100.
std::uint32_t scancode(LPARAM l) { return static_cast<std::uint32_t>(l >> 16) & 0x1FF; }

// Codes carry the extended flag as 0x100, so the keypad's Enter (0x11C) and slash (0x135) are told
// apart from the main block's 0x1C and 0x35 only by that flag.
bool imZiffernblock(std::uint32_t code) {
    switch (code) {
        case 0x37: case 0x4A: case 0x4E:  // * - +
        case 0x11C: case 0x135:           // Enter, /
        case 0x145:                       // Num Lock
            return true;
        default: return code >= 0x47 && code <= 0x53;  // the digits and the decimal key
    }
}

bool gehalten(int taste) { return GetKeyState(taste) < 0; }

}  // namespace

Tastendruck win32Tastendruck(HWND fenster, UINT nachricht, WPARAM w, LPARAM l,
                             const std::vector<Desktopzeichen>& zeichen) {
    Tastendruck taste;
    taste.runter = nachricht == WM_KEYDOWN || nachricht == WM_SYSKEYDOWN;
    taste.nativerScancode = scancode(l);
    taste.code = static_cast<int>(w);
    taste.ziffernblock = imZiffernblock(taste.nativerScancode);
    taste.wiederholt = taste.runter && (l & (LPARAM(1) << 30));
    // TranslateMessage has queued the character of this keystroke before it is dispatched.
    MSG zeichenmeldung;
    // The character is taken only if its message carries this key's scan code, so one queued for
    // another key is not credited here; key-up messages never get one.
    if (taste.runter && (PeekMessageW(&zeichenmeldung, fenster, WM_CHAR, WM_CHAR, PM_NOREMOVE) ||
                         PeekMessageW(&zeichenmeldung, fenster, WM_SYSCHAR, WM_SYSCHAR, PM_NOREMOVE)))
        if (scancode(zeichenmeldung.lParam) == taste.nativerScancode)
            taste.zeichen = static_cast<char32_t>(zeichenmeldung.wParam);
    // The typing block's keys are those that the layout puts a character on.
    if (taste.nativerScancode < 0x100) {
        const auto gefunden = std::find_if(zeichen.begin(), zeichen.end(), [&](const Desktopzeichen& z) {
            // The list names keys by X11 code, scan code + 8; extended codes are not looked up at
            // all.
            return z.x11Tastencode == taste.nativerScancode + 8;
        });
        if (gefunden != zeichen.end()) {
            taste.symbol = gefunden->zeichen;
            taste.totetaste = gefunden->tot;
        }
    }
    taste.umschalt = gehalten(VK_SHIFT);
    taste.strg = gehalten(VK_CONTROL);
    taste.alt = gehalten(VK_MENU);
    return taste;
}

Mausereignis win32Mausereignis(UINT nachricht, WPARAM w) {
    switch (nachricht) {
        case WM_LBUTTONUP: return {1, 0};
        case WM_RBUTTONUP: return {2, 0};
        case WM_MBUTTONUP: return {3, 0};
        // An X button other than the first two gives button 0.
        case WM_XBUTTONUP: return {GET_XBUTTON_WPARAM(w) == XBUTTON1 ? 4 : GET_XBUTTON_WPARAM(w) == XBUTTON2 ? 5 : 0, 0};
        case WM_MOUSEWHEEL: return {0, GET_WHEEL_DELTA_WPARAM(w)};
        default: return {};
    }
}
