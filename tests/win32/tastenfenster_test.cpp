// The capture window on the Win32 desktop, under Wine: the key messages as
// Windows sends them (the scan code and the extended flag in lParam, the
// character that TranslateMessage queues), the mouse's buttons and wheel.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "capture/fenster/tastenfang.h"
#include "core/scripthilfe.h"
#include "fensterumgebung/umgebung.h"
#include "platform/win32/win32_plattform.h"
#include "nachrichten.h"

// After the program's headers: it defines IDOK and IDYES as macros.
#include <windows.h>

namespace {

// The capture window, once it is shown (its caption is catalog line 22, "L22" here).
HWND fangfenster() {
    HWND hwnd = FindWindowW(L"QuorvelRTCW", L"L22");
    return hwnd && IsWindowVisible(hwnd) ? hwnd : nullptr;
}

// What the test does with the capture window, run once from its modal loop.
std::function<void(HWND)> aktion;
int wartezeit = 0;  // 20 ms steps
void CALLBACK pruefe(HWND, UINT, UINT_PTR zeitgeber, DWORD) {
    HWND hwnd = fangfenster();
    if (hwnd && aktion) {
        std::exchange(aktion, {})(hwnd);
    } else if (++wartezeit > 500) {
        // Ten seconds: the window is closed, so that the capture ends.
        KillTimer(nullptr, zeitgeber);
        if (hwnd) PostMessageW(hwnd, WM_CLOSE, 0, 0);
    }
    if (!aktion && !hwnd) KillTimer(nullptr, zeitgeber);
}

LPARAM lparam(UINT scancode, bool erweitert, bool hoch, bool alt) {
    LPARAM l = 1 | (static_cast<LPARAM>(scancode) << 16);
    if (erweitert) l |= LPARAM(1) << 24;
    if (alt) l |= LPARAM(1) << 29;
    if (hoch) l |= (LPARAM(1) << 30) | (LPARAM(1) << 31);
    return l;
}

// A keystroke as Windows posts it: key down, then key up. With `alt` the
// system's messages, as for F10 and the Alt keys.
std::function<void(HWND)> taste(WPARAM code, UINT scancode, bool erweitert = false, bool alt = false) {
    return [=](HWND hwnd) {
        PostMessageW(hwnd, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, code, lparam(scancode, erweitert, false, alt));
        PostMessageW(hwnd, alt ? WM_SYSKEYUP : WM_KEYUP, code, lparam(scancode, erweitert, true, alt));
    };
}

std::function<void(HWND)> maus(UINT nachricht, WPARAM w = 0) {
    return [=](HWND hwnd) { PostMessageW(hwnd, nachricht, w, MAKELPARAM(200, 20)); };
}

struct Win32Fang : ::testing::Test, Scriptordner {
    std::optional<std::string> fange(std::function<void(HWND)> wie) {
        aktion = std::move(wie);
        wartezeit = 0;
        SetTimer(nullptr, 0, 20, pruefe);
        const auto taste = Tastenfang(umgebung);
        EXPECT_EQ(aktion, nullptr) << "the capture window was never shown";
        EXPECT_LE(wartezeit, 500) << "the capture window was still open after ten seconds";
        // The window goes once its destruction, posted, has run.
        pumpeBis([] { return !FindWindowW(L"QuorvelRTCW", L"L22"); });
        return taste ? std::optional(taste->name) : std::nullopt;
    }

    Win32Plattform plattform{{}};
    Fensterverwaltung fenster{plattform};
    Umgebung umgebung{zustand, plattform, fenster, kKeinSpiel, {}};
};

TEST_F(Win32Fang, NenntDieTasteNachIhremScancode) {
    constexpr int kPort = 5;
    const struct {
        const char* was;
        std::int16_t tastatur;
        std::function<void(HWND)> aktion;
        const char* name;
    } faelle[] = {
        {"F1", 0, taste(VK_F1, 59), "F1"},
        {"keypad 1 with Num Lock off", 0, taste(VK_END, 79), "KP_END"},
        {"keypad 1 with Num Lock on", 1, taste(VK_NUMPAD1, 79), "KP_END"},
        {"End of the cursor block", 0, taste(VK_END, 79, true), "END"},
        {"comma", 0, taste(VK_OEM_COMMA, 51), ","},
        {"the key right of T, German game, US layout", 0, taste('Y', 0x15), "z"},
        {"the key right of T, English game", 1, taste('Y', 0x15), "y"},
        {"Enter", 0, taste(VK_RETURN, 0x1C), "ENTER"},
        {"keypad Enter, extended", 0, taste(VK_RETURN, 0x1C, true), "KP_ENTER"},
        {"keypad /, extended, English game", 1, taste(VK_DIVIDE, 0x35, true), "KP_SLASH"},
        {"right Alt, extended", 0, taste(VK_MENU, 0x38, true, true), "ALT"},
        {"left Alt", 1, taste(VK_MENU, 0x38, false, true), "ALT"},
        {"F10 reaches the capture, not the menu", 0, taste(VK_F10, 0x44, false, true), "F10"},
        {"port: the key right of P on the US layout", kPort, taste(VK_OEM_4, 0x1A), "["},
        {"port: the key right of L on the US layout", kPort, taste(VK_OEM_1, 0x27), "SEMICOLON"},
        {"left button", 0, maus(WM_LBUTTONUP), "MOUSE1"},
        {"right button", 1, maus(WM_RBUTTONUP), "MOUSE2"},
        {"middle button", 0, maus(WM_MBUTTONUP), "MOUSE3"},
        {"back side button", 0, maus(WM_XBUTTONUP, MAKEWPARAM(0, XBUTTON1)), "MOUSE4"},
        {"forward side button", kPort, maus(WM_XBUTTONUP, MAKEWPARAM(0, XBUTTON2)), "MOUSE5"},
        {"wheel up", 0, maus(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA)), "MWHEELUP"},
        {"wheel down", 2, maus(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA)), "MWHEELDOWN"},
    };
    for (const auto& fall : faelle) {
        zustand.Tastatur = fall.tastatur;
        EXPECT_EQ(fange(fall.aktion), fall.name) << fall.was;
    }
}

TEST_F(Win32Fang, EscEndetOhneTaste) {
    EXPECT_EQ(fange(taste(VK_ESCAPE, 1)), std::nullopt);
}

// A click on the label is the window's: the label takes no mouse input.
TEST_F(Win32Fang, KlickAufDasLabelGehtAnDasFenster) {
    bool transparent = false;
    const auto name = fange([&](HWND hwnd) {
        HWND label = GetWindow(hwnd, GW_CHILD);
        RECT platz;
        GetWindowRect(label, &platz);
        const POINT mitte{(platz.left + platz.right) / 2, (platz.top + platz.bottom) / 2};
        pumpeBis([&] { return WindowFromPoint(mitte) == hwnd; });
        transparent = WindowFromPoint(mitte) == hwnd;
        maus(WM_LBUTTONUP)(hwnd);
    });
    EXPECT_TRUE(transparent);
    EXPECT_EQ(name, "MOUSE1");
}

}  // namespace
