// The Win32 desktop's menu bar under Wine: a real menu of the window, the
// client area of the design's size below it, an item chosen by Alt and its
// access keys and by its shortcut, typed as the keyboard sends them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "fensterumgebung/menuetasten.h"
#include "platform/fenster.h"
#include "platform/win32/win32_plattform.h"
#include "platform/win32/win32fensterkern.h"
#include "nachrichten.h"
#include "testfenster.h"

// After the program's headers: it defines IDOK and IDYES as macros.
#include <windows.h>

namespace {

// "Datei" with "Eins" (Ctrl+E) and "Zwei", and "Drei" on the bar itself,
// above a client area of 200 x 100 pixels at 96 dpi with a button.
class Menuefenster : public Fenster {
public:
    explicit Menuefenster(Plattform& plattform) : Fenster(plattform, {.rahmen = Fensterart::Rahmen::Fest}) {
        setzeTitel("Menue");
        setzeClientgroesse(3000, 1500);
        ok = &knopf("OK", {120, 120, 1500, 375});
        setzeTabfolge({ok});
        datei = &menue("Datei");
        eins = &menuepunkt("Eins", datei, {'E'});
        zwei = &menuepunkt("Zwei", datei);
        drei = &menuepunkt("Drei");
        for (auto [punkt, zaehler] : {std::pair{eins, &einsGewaehlt}, {zwei, &zweiGewaehlt}, {drei, &dreiGewaehlt}})
            punkt->beiWahl([zaehler] { ++*zaehler; });
        setzeZugriffstasten(*this);
    }

    Knopf* ok;
    Menue* datei;
    Menuepunkt *eins, *zwei, *drei;
    int einsGewaehlt = 0, zweiGewaehlt = 0, dreiGewaehlt = 0;
};

// Keys as the keyboard sends them, to the active window: a virtual key and
// whether it is released.
void tippe(std::initializer_list<std::pair<WORD, bool>> tasten) {
    for (const auto& [taste, los] : tasten) {
        INPUT eingabe{};
        eingabe.type = INPUT_KEYBOARD;
        eingabe.ki.wVk = taste;
        eingabe.ki.wScan = static_cast<WORD>(MapVirtualKeyW(taste, MAPVK_VK_TO_VSC));
        eingabe.ki.dwFlags = los ? KEYEVENTF_KEYUP : 0;
        SendInput(1, &eingabe, sizeof(eingabe));
    }
}
constexpr bool runter = false, hoch = true;

class Win32Menue : public Win32Testfenster<Menuefenster> {
protected:
    Menuefenster& gezeigt() { return gezeigtMit(&Menuefenster::ok); }
};

std::wstring menuetext(HMENU menue, UINT stelle) {
    wchar_t text[64] = {};
    GetMenuStringW(menue, stelle, text, 64, MF_BYPOSITION);
    return text;
}

TEST_F(Win32Menue, EchtesMenueUeberDerKlientflaeche) {
    Menuefenster& f = gezeigt();
    HWND hwnd = win32Fenster(f);
    HMENU leiste = GetMenu(hwnd);
    ASSERT_NE(leiste, nullptr) << "the window's own menu bar";
    ASSERT_EQ(GetMenuItemCount(leiste), 2);
    EXPECT_EQ(menuetext(leiste, 0), L"&Datei");
    EXPECT_EQ(menuetext(leiste, 1), L"D&rei");
    HMENU datei = GetSubMenu(leiste, 0);
    ASSERT_NE(datei, nullptr);
    EXPECT_EQ(menuetext(datei, 0), L"&Eins\tCtrl+E") << "the shortcut after a tab";
    EXPECT_EQ(menuetext(datei, 1), L"&Zwei");
    EXPECT_EQ(f.eins->text(), "&Eins");
    EXPECT_EQ(f.drei->text(), "D&rei");

    // At 96 dpi, as Wine runs here.
    RECT klient;
    GetClientRect(hwnd, &klient);
    EXPECT_EQ(klient.right, 200);
    EXPECT_EQ(klient.bottom, 100) << "the bar lies above the design's client area";
    RECT knopf;
    GetWindowRect(win32Element(*f.ok), &knopf);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&knopf), 2);
    EXPECT_EQ(knopf.left, 8);
    EXPECT_EQ(knopf.top, 8) << "the controls are placed in the client area, below the bar";
}

TEST_F(Win32Menue, AltUndZugriffstasteWaehlenDenPunkt) {
    Menuefenster& f = gezeigt();
    // Alt+D opens "Datei", E chooses "Eins".
    tippe({{VK_MENU, runter}, {'D', runter}, {'D', hoch}, {VK_MENU, hoch}, {'E', runter}, {'E', hoch}});
    EXPECT_TRUE(pumpeBis([&] { return f.einsGewaehlt == 1; })) << "Alt+D, E";
    // Alt+R chooses the bar's own item "Drei".
    tippe({{VK_MENU, runter}, {'R', runter}, {'R', hoch}, {VK_MENU, hoch}});
    EXPECT_TRUE(pumpeBis([&] { return f.dreiGewaehlt == 1; })) << "Alt+R";
    EXPECT_EQ(f.einsGewaehlt, 1);
    EXPECT_EQ(f.zweiGewaehlt, 0);
}

TEST_F(Win32Menue, KuerzelWaehltDenPunktVomFokussiertenKnopf) {
    Menuefenster& f = gezeigt();
    tippe({{VK_CONTROL, runter}, {'E', runter}, {'E', hoch}, {VK_CONTROL, hoch}});
    EXPECT_TRUE(pumpeBis([&] { return f.einsGewaehlt == 1; })) << "Ctrl+E";
    // A plain E is no shortcut: once Alt+R after it has chosen "Drei", "Eins" has not been chosen again.
    tippe({{'E', runter}, {'E', hoch}, {VK_MENU, runter}, {'R', runter}, {'R', hoch}, {VK_MENU, hoch}});
    EXPECT_TRUE(pumpeBis([&] { return f.dreiGewaehlt == 1; })) << "Alt+R";
    EXPECT_EQ(f.einsGewaehlt, 1);
    f.zwei->waehle();
    EXPECT_EQ(f.zweiGewaehlt, 1) << "the program's choice runs the handler as the window's WM_COMMAND";
}

}  // namespace
