// From the physical key to the code that a German Windows layout reports.
#include <gtest/gtest.h>

#include "capture/tastencode.h"

namespace {

// One key press to check: the X11 keycode, whether Num Lock is on, the code the German Windows
// layout is expected to report, and a label that names the key in a failure message.
struct Fall {
    std::uint32_t x11;
    // Only keys whose code depends on Num Lock give a different answer here, as keycode 79 does:
    // 103 with it on, 36 without.
    bool numLock;
    int code;
    const char* taste;
};

// X11 keycodes are the Linux evdev codes + 8.
const Fall kX11Faelle[] = {
    {38, false, 65, "A"},
    {24, false, 81, "Q"},
    {29, false, 90, "Z, where US keyboards have Y"},
    {52, false, 89, "Y, where US keyboards have Z"},
    {34, false, 186, "right of P"},
    {35, false, 187, "+"},
    {47, false, 192, "\xF6"},
    {48, false, 222, "\xE4"},
    {51, false, 191, "#"},
    {20, false, 219, "\xDF"},
    {21, false, 221, "acute"},
    {49, false, 220, "^"},
    {94, false, 226, "<"},
    {59, false, 188, ","},
    {60, false, 190, "."},
    {61, false, 189, "-"},
    {19, false, 48, "0"},
    {10, false, 49, "1"},
    {9, false, 27, "Esc"},
    {22, false, 8, "Backspace"},
    {23, false, 9, "Tab"},
    {36, false, 13, "Enter"},
    {65, false, 32, "Space"},
    {66, false, 20, "Caps Lock"},
    {50, false, 16, "left Shift"},
    {62, false, 16, "right Shift"},
    {37, false, 17, "left Ctrl"},
    {105, false, 17, "right Ctrl"},
    {64, false, 18, "left Alt"},
    {108, false, 18, "AltGr"},
    {67, false, 112, "F1"},
    {76, false, 121, "F10"},
    {95, false, 122, "F11"},
    {96, false, 123, "F12"},
    {191, false, 124, "F13"},
    {202, false, 135, "F24"},
    {77, true, 144, "Num Lock"},
    {78, false, 145, "Scroll Lock"},
    {107, false, 44, "Print"},
    {127, false, 19, "Pause"},
    {133, false, 91, "left Windows key"},
    {134, false, 92, "right Windows key"},
    {135, false, 93, "menu"},
    // Keypad: with Num Lock the digit codes, without it the cursor keys.
    {79, true, 103, "keypad 7"},
    {79, false, 36, "keypad 7 as Home"},
    {80, true, 104, "keypad 8"},
    {80, false, 38, "keypad 8 as Up"},
    {81, false, 33, "keypad 9 as Page Up"},
    {83, false, 37, "keypad 4 as Left"},
    {84, true, 101, "keypad 5"},
    {84, false, 12, "keypad 5 without Num Lock"},
    {85, false, 39, "keypad 6 as Right"},
    {87, true, 97, "keypad 1"},
    {87, false, 35, "keypad 1 as End"},
    {88, false, 40, "keypad 2 as Down"},
    {89, false, 34, "keypad 3 as Page Down"},
    {90, true, 96, "keypad 0"},
    {90, false, 45, "keypad 0 as Insert"},
    {91, true, 110, "keypad decimal"},
    {91, false, 46, "keypad decimal as Delete"},
    {63, true, 106, "keypad *"},
    {82, false, 109, "keypad -"},
    {86, true, 107, "keypad +"},
    {106, false, 111, "keypad /"},
    {104, false, 13, "keypad Enter"},
    // The extended cursor block does not follow Num Lock.
    {110, true, 36, "Home"},
    {111, true, 38, "Up"},
    {112, true, 33, "Page Up"},
    {113, true, 37, "Left"},
    {114, true, 39, "Right"},
    {115, true, 35, "End"},
    {116, true, 40, "Down"},
    {117, true, 34, "Page Down"},
    {118, true, 45, "Insert"},
    {119, true, 46, "Delete"},
};

TEST(Tastencode, AusX11NachDeutschemLayout) {
    // Each row goes through both steps in turn: the X11 keycode becomes a scancode, and that
    // scancode with the row's Num Lock state becomes the virtual code. A wrong code at either step
    // fails the row.
    for (const Fall& f : kX11Faelle)
        EXPECT_EQ(virtuellerTastencode(scancodeAusX11(f.x11), f.numLock), std::optional<int>(f.code)) << f.taste;
}

TEST(Tastencode, ScancodesAusX11) {
    // Keycode 38, the A row of the table above, gives scancode 0x1E, the same scancode that the
    // Windows test below turns into 65.
    EXPECT_EQ(scancodeAusX11(38), 0x1E);
    EXPECT_EQ(scancodeAusX11(104), kScancodeKeypadEnter);
    EXPECT_EQ(scancodeAusX11(36), kScancodeEnter);
    // Keycode 110 is Home in the extended cursor block, so its scancode carries the 0xE0 prefix
    // that keypad 7 lacks.
    EXPECT_EQ(scancodeAusX11(110), 0xE047);
    // Keycodes with no key behind them, including those below and at the +8 offset, give scancode
    // 0.
    for (std::uint32_t ohne : {0u, 7u, 8u, 92u, 300u}) EXPECT_EQ(scancodeAusX11(ohne), 0) << ohne;
}

// A native Windows code marks an extended key with 0x100, which becomes the 0xE0 prefix, so 0x11C
// gives 0xE01C. Num Lock and Pause go the other way round, as their rows show.
TEST(Tastencode, ScancodesAusWindows) {
    struct W {
        std::uint32_t nativ;
        std::uint16_t scancode;
        int code;
    };
    const W faelle[] = {
        {0x1E, 0x1E, 65},      // A
        {0x15, 0x15, 90},      // Z
        {0x1A, 0x1A, 186},     // right of P
        {0x1C, 0x1C, 13},      // Enter
        {0x11C, 0xE01C, 13},   // keypad Enter
        {0x11D, 0xE01D, 17},   // right Ctrl
        {0x135, 0xE035, 111},  // keypad /
        {0x137, 0xE037, 44},   // Print
        {0x147, 0xE047, 36},   // Home
        {0x145, 0x45, 144},    // Num Lock comes extended
        {0x45, 0xE11D, 19},    // Pause does not
        {0x15B, 0xE05B, 91},   // left Windows key
    };
    for (const W& f : faelle) {
        EXPECT_EQ(scancodeAusWindows(f.nativ), f.scancode) << std::hex << f.nativ;
        // These rows use Num Lock off. Keypad 7 with Num Lock on is checked separately below.
        EXPECT_EQ(virtuellerTastencode(scancodeAusWindows(f.nativ), false), std::optional<int>(f.code))
            << std::hex << f.nativ;
    }
    // With Num Lock on, keypad 7 (native 0x47) gives the digit code 103, as X11 keycode 79 does in
    // the table above.
    EXPECT_EQ(virtuellerTastencode(scancodeAusWindows(0x47), true), std::optional<int>(103));
}

TEST(Tastencode, UnbekannteScancodesHabenKeinen) {
    // These are unknown codes in both plain and 0xE0 ranges, including 0xE100 next to Pause's
    // 0xE11D. Each gives no code, even with Num Lock on.
    for (std::uint16_t scancode : {0x00, 0x55, 0x7F, 0xE001, 0xE0FF, 0xE100})
        EXPECT_FALSE(virtuellerTastencode(scancode, true)) << std::hex << scancode;
}

}  // namespace
