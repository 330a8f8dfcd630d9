// What the script windows need of the Win32 desktop: a text box with a
// length limit, a label cut to its width, check boxes among options, the
// focus moved on, under Wine on an X server.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/fenster.h"
#include "platform/win32/win32_plattform.h"
#include "platform/win32/win32fensterkern.h"
#include "nachrichten.h"
#include "testfenster.h"

// After the program's headers: it defines IDOK and IDYES as macros.
#include <windows.h>

namespace {

class Steuerfenster : public Fenster {
public:
    explicit Steuerfenster(Plattform& plattform) : Fenster(plattform, {}) {
        setzeTitel("Steuerelemente");
        setzeClientgroesse(3000, 1500);
        feld = &textfeld({120, 120, 2700, 285});
        erste = &optionsknopf("Erste", {120, 480, 1300, 255});
        kasten = &kontrollkaestchen("Kasten", {240, 720, 1300, 255});
        zweite = &optionsknopf("Zweite", {120, 960, 1300, 255});
        weiter = &knopf("Weiter", {1560, 480, 1300, 375});
        danach = &knopf("Danach", {1560, 960, 1300, 375});
        setzeTabfolge({feld, erste, kasten, zweite, weiter, danach});
        zeile = &gekuerzteBeschriftung({120, 1500, 600, zeilenhoehe() + 60});
        feld->begrenze(5, [this] { ++zuLang; });
    }

    using Fenster::fokussiereNachfolger;
    using Fenster::zeilenhoehe;

    Textfeld* feld;
    Optionsknopf *erste, *zweite;
    Kontrollkaestchen* kasten;
    Knopf *weiter, *danach;
    Beschriftung* zeile;
    int zuLang = 0;
};

class Win32Steuerelemente : public Win32Testfenster<Steuerfenster> {
protected:
    Steuerfenster& gezeigt() { return gezeigtMit(&Steuerfenster::feld); }
};

void inDieZwischenablage(HWND besitzer, const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(besitzer)) << "the clipboard";
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL daten = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(daten), text.c_str(), bytes);
    GlobalUnlock(daten);
    SetClipboardData(CF_UNICODETEXT, daten);
    CloseClipboard();
}

// Every message posted so far has been handled.
bool abgearbeitet() {
    return pumpeBis([] { return HIWORD(GetQueueStatus(QS_POSTMESSAGE | QS_SENDMESSAGE)) == 0; });
}

TEST_F(Win32Steuerelemente, TextfeldNimmtHoechstensSeineGrenze) {
    Steuerfenster& f = gezeigt();
    HWND feld = win32Element(*f.feld);
    for (wchar_t zeichen : std::wstring(L"abcdefg")) SendMessageW(feld, WM_CHAR, zeichen, 1);
    EXPECT_EQ(f.feld->text(), "abcde") << "typing stops at the limit";
    ASSERT_TRUE(abgearbeitet());
    EXPECT_EQ(f.zuLang, 0) << "a typed character beyond the limit is refused silently";

    // A paste beyond the limit is refused whole, and named once the box holds its text again.
    f.feld->setzeText("abc");
    inDieZwischenablage(win32Fenster(f), L"defg");
    SendMessageW(feld, WM_PASTE, 0, 0);
    EXPECT_EQ(f.feld->text(), "abc");
    EXPECT_TRUE(pumpeBis([&] { return f.zuLang == 1; })) << "the limit named after the refused paste";

    // Replacing the selection counts what stays; Ctrl+V pastes through the same check.
    SendMessageW(feld, EM_SETSEL, 1, 3);
    inDieZwischenablage(win32Fenster(f), L"XYZW");
    SendMessageW(feld, WM_CHAR, 0x16, 1);
    EXPECT_EQ(f.feld->text(), "aXYZW");

    // One character beyond it is refused silently, as a typed one.
    SendMessageW(feld, EM_SETSEL, 5, 5);
    inDieZwischenablage(win32Fenster(f), L"!");
    SendMessageW(feld, WM_PASTE, 0, 0);
    EXPECT_EQ(f.feld->text(), "aXYZW");
    ASSERT_TRUE(abgearbeitet());
    EXPECT_EQ(f.zuLang, 1);

    // The program's own text is not limited: a generation checks it.
    f.feld->setzeText("abcdefgh");
    EXPECT_EQ(f.feld->text(), "abcdefgh");
}

TEST_F(Win32Steuerelemente, EingabeNenntDasZeichenDasWindows1252NichtHaelt) {
    Steuerfenster& f = gezeigt();
    SetWindowTextW(win32Element(*f.feld), L"ab\u0416cd");
    const Cp1252Umwandlung eingabe = f.feld->eingabe();
    EXPECT_EQ(eingabe.bytes, "ab");
    EXPECT_EQ(eingabe.ungueltig, U'\u0416');
}

TEST_F(Win32Steuerelemente, GekuerzteZeileZeigtDasGanzeImTipp) {
    Steuerfenster& f = gezeigt();
    HWND zeile = win32Element(*f.zeile);
    EXPECT_TRUE(GetWindowLongW(zeile, GWL_STYLE) & SS_ENDELLIPSIS) << "the system cuts the text with an ellipsis";
    const std::string lang = "Geschrieben: bind \"k\" \"vstr primaertogk\"   bind \"l\" \"vstr gren\" \xFC";
    f.zeile->setzeText(lang);
    EXPECT_EQ(f.zeile->text(), lang);
    EXPECT_EQ(f.zeile->tipp(), lang);

    // A line of the window's font fits the line's height.
    HDC dc = GetDC(zeile);
    SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(zeile, WM_GETFONT, 0, 0)));
    RECT text{0, 0, 1000, 0};
    DrawTextW(dc, L"\u00C4Xgj", -1, &text, DT_CALCRECT | DT_SINGLELINE);
    ReleaseDC(zeile, dc);
    EXPECT_GT(text.bottom, 0);
    EXPECT_LE(text.bottom, MulDiv(f.zeilenhoehe(), 96, 1440));
}

TEST_F(Win32Steuerelemente, KontrollkaestchenZwischenOptionenTrenntSieNicht) {
    Steuerfenster& f = gezeigt();
    f.erste->klicke();
    f.kasten->klicke();
    EXPECT_TRUE(f.kasten->gewaehlt());
    f.zweite->klicke();
    EXPECT_TRUE(f.zweite->gewaehlt());
    EXPECT_FALSE(f.erste->gewaehlt()) << "one group across the check box";
    EXPECT_TRUE(f.kasten->gewaehlt()) << "an option clears only options";
    f.erste->setzeGewaehlt(true);
    EXPECT_FALSE(f.zweite->gewaehlt());
    EXPECT_TRUE(f.kasten->gewaehlt());
    // Tab still stops at the check box.
    f.erste->fokussiere();
    drueckeTaste(GetFocus(), VK_TAB);
    EXPECT_TRUE(pumpeBis([&] { return GetFocus() == win32Element(*f.kasten); }));
}

TEST_F(Win32Steuerelemente, FokusGehtZumNachfolgerDerTabfolge) {
    Steuerfenster& f = gezeigt();
    f.fokussiereNachfolger(*f.weiter);
    EXPECT_EQ(GetFocus(), win32Element(*f.danach));
    f.fokussiereNachfolger(*f.feld);
    EXPECT_EQ(GetFocus(), win32Element(*f.erste));
}

TEST_F(Win32Steuerelemente, VerbotenerZeiger) {
    Steuerfenster& f = gezeigt();
    f.feld->setzeZeiger(Mauszeiger::Verboten);
    SendMessageW(win32Fenster(f), WM_SETCURSOR, reinterpret_cast<WPARAM>(win32Element(*f.feld)),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    // IDC_NO, in its UTF-16 form (the tests are built without UNICODE).
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, MAKEINTRESOURCEW(32648)));
}

}  // namespace
