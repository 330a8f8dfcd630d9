// The Win32 desktop's windows and controls, under Wine on an X server.
#include <gtest/gtest.h>

#include <string>

#include "platform/fenster.h"
#include "platform/win32/win32_plattform.h"
#include "platform/win32/win32fensterkern.h"
#include "nachrichten.h"
#include "testfenster.h"

// After the program's headers: it defines IDOK and IDYES as macros.
#include <windows.h>

namespace {

// Two frames of two options each, OK (default) and Cancel below them.
class Testfenster : public Fenster {
public:
    // Sizes and places are in twips, 15 to a pixel at 96 dpi, so the client area of 3000 x 1500
    // becomes 200 x 100 pixels. Each option's place is taken from its frame's corner. The default
    // and cancel buttons are named only once both buttons exist.
    explicit Testfenster(Plattform& plattform, const Fensterart& art = {}) : Fenster(plattform, art) {
        setzeTitel("Test");
        setzeClientgroesse(3000, 1500);
        links = &rahmen("Links", {120, 120, 1380, 900});
        a1 = &optionsknopf("A1", {120, 240, 1000, 255}, links);
        a2 = &optionsknopf("A2", {120, 540, 1000, 255}, links);
        rechts = &rahmen("Rechts", {1560, 120, 1380, 900});
        b1 = &optionsknopf("B1", {120, 240, 1000, 255}, rechts);
        b2 = &optionsknopf("B2", {120, 540, 1000, 255}, rechts);
        ok = &knopf("OK", {120, 1080, 1300, 375});
        abbrechen = &knopf("Abbrechen", {1560, 1080, 1300, 375});
        setzeStandardknopf(*ok);
        setzeAbbruchknopf(*abbrechen);
        ok->beiKlick([this] { ++okGeklickt; });
        abbrechen->beiKlick([this] { ++abbruchGeklickt; });
        setzeTabfolge({a1, a2, b1, b2, ok, abbrechen});
    }

    // Makes an element straight from the window's kernel, passing nullptr as the second argument,
    // so that a test can reach one element kind's text, tooltip and native window without a
    // Fenster-level builder.
    Elementkern& neu(Elementart art) { return kern().neuesElement(art, nullptr); }

    Rahmen *links, *rechts;
    Optionsknopf *a1, *a2, *b1, *b2;
    Knopf *ok, *abbrechen;
    // The click handlers raise these counters, so a test can tell a single call from none or two.
    int okGeklickt = 0, abbruchGeklickt = 0;
    // While this is true, entladenErlaubt returns false and a close request is refused.
    bool bleibt = false;

protected:
    bool entladenErlaubt() override { return !bleibt; }
};

class Win32Fenster : public Win32Testfenster<Testfenster> {
protected:
    // Both calls pass to the fixture template. gezeigt goes through gezeigtMit with a1's member
    // pointer, and the Enter and Tab tests then press keys on whatever GetFocus returns.
    Testfenster& oeffne(const Fensterart& art = {}) { return Win32Testfenster::oeffne(art); }
    Testfenster& gezeigt() { return gezeigtMit(&Testfenster::a1); }
};

// The buffer is zero-filled, so a failed read gives an empty string. A text longer than 255
// characters comes back cut short.
std::wstring fenstertextW(HWND hwnd) {
    wchar_t text[256] = {};
    GetWindowTextW(hwnd, text, 256);
    return text;
}

// Windows-1252: umlauts, sharp s, the euro sign and the German quotes, each
// with a byte of its own; the Wine run's ANSI code page (1251) holds other characters at them.
constexpr char kText[] = "Gr\xFC\xDF" "e \xC4\xD6\xDC \x80 \x84zitiert\x93";
// These are the UTF-16 characters the native window must show for kText, one for each byte. For
// example, byte 0x80 becomes U+20AC and 0x84 becomes U+201E.
constexpr wchar_t kBreit[] = L"Gr\u00FC\u00DFe \u00C4\u00D6\u00DC \u20AC \u201Ezitiert\u201C";

TEST_F(Win32Fenster, TexteGehenByteFuerByteHinUndZurueck) {
    Testfenster& fenster = oeffne();
    for (const Elementart art : {Elementart::Knopf, Elementart::Optionsknopf, Elementart::Kontrollkaestchen,
                                 Elementart::Textfeld, Elementart::Beschriftung, Elementart::Rahmen}) {
        // Traces the kind as its number, so a failure names the control that broke.
        SCOPED_TRACE(static_cast<int>(art));
        Elementkern& element = fenster.neu(art);
        element.setzeText(kText);
        EXPECT_EQ(element.text(), kText);
        EXPECT_EQ(fenstertextW(win32Kern(element).hwnd()), kBreit);
        element.setzeTipp(kText);
        EXPECT_EQ(element.tipp(), kText);
    }
    fenster.setzeTitel(kText);
    EXPECT_EQ(fenster.titel(), kText);
    EXPECT_EQ(fenstertextW(win32Fenster(fenster)), kBreit);
}

TEST_F(Win32Fenster, TextDenWindows1252NichtHaeltEndetDort) {
    Testfenster& fenster = oeffne();
    Elementkern& feld = fenster.neu(Elementart::Textfeld);
    // U+0416 has no byte in Windows-1252. text() therefore ends before it, and "cd" is dropped as
    // well.
    SetWindowTextW(win32Kern(feld).hwnd(), L"ab\u0416cd");
    EXPECT_EQ(feld.text(), "ab");
}

TEST_F(Win32Fenster, OptionenSindJeRahmenEineGruppe) {
    Testfenster& fenster = oeffne();
    // The frame is not the native parent, so the grouping checked below cannot come from native
    // parentage.
    EXPECT_EQ(GetParent(win32Element(*fenster.a1)), win32Fenster(fenster)) << "the window takes the frame's clicks";
    // B1 is chosen first so that choosing A1 afterwards shows the right frame keeping its own
    // choice.
    fenster.b1->klicke();
    fenster.a1->klicke();
    EXPECT_TRUE(fenster.a1->gewaehlt());
    EXPECT_TRUE(fenster.b1->gewaehlt());
    fenster.a2->klicke();
    EXPECT_TRUE(fenster.a2->gewaehlt());
    EXPECT_FALSE(fenster.a1->gewaehlt()) << "the sibling in the same frame";
    EXPECT_TRUE(fenster.b1->gewaehlt()) << "an option in the other frame";
    // Set by the program, as Qt's exclusive options do.
    fenster.b2->setzeGewaehlt(true);
    // Only B2's sibling in the same frame is cleared. A2 in the left frame keeps its choice.
    EXPECT_FALSE(fenster.b1->gewaehlt());
    EXPECT_TRUE(fenster.a2->gewaehlt());
}

TEST_F(Win32Fenster, KlickAufKnopfRuftSeineHandlung) {
    Testfenster& fenster = oeffne();
    fenster.ok->klicke();
    EXPECT_EQ(fenster.okGeklickt, 1);
    EXPECT_EQ(fenster.abbruchGeklickt, 0);
    fenster.abbrechen->setzeAktiv(false);
    // Once the button is disabled, klicke does not run its handler, and the counter stays at 0.
    fenster.abbrechen->klicke();
    EXPECT_EQ(fenster.abbruchGeklickt, 0) << "a disabled button";
}

TEST_F(Win32Fenster, EnterDrucktStandardknopfEscAbbruchknopf) {
    Testfenster& fenster = gezeigt();
    drueckeTaste(GetFocus(), VK_RETURN);
    // The keys are posted, not sent, so the counter changes only once pumpeBis dispatches them.
    EXPECT_TRUE(pumpeBis([&] { return fenster.okGeklickt == 1; })) << "Enter on an option";
    EXPECT_EQ(fenster.abbruchGeklickt, 0);
    drueckeTaste(GetFocus(), VK_ESCAPE);
    EXPECT_TRUE(pumpeBis([&] { return fenster.abbruchGeklickt == 1; })) << "Esc";
    EXPECT_EQ(fenster.okGeklickt, 1);
    // A focused button is what Enter presses.
    fenster.abbrechen->fokussiere();
    drueckeTaste(GetFocus(), VK_RETURN);
    EXPECT_TRUE(pumpeBis([&] { return fenster.abbruchGeklickt == 2; })) << "Enter on the focused Cancel";
    EXPECT_EQ(fenster.okGeklickt, 1);
}

TEST_F(Win32Fenster, TabFolgtDerTabfolge) {
    Testfenster& fenster = gezeigt();
    // Tab leaves the group of options for the next control with a stop.
    drueckeTaste(GetFocus(), VK_TAB);
    // One Tab goes from A1 past A2 to B1, because a group of options has a single tab stop in the
    // order.
    EXPECT_TRUE(pumpeBis([&] { return GetFocus() == win32Element(*fenster.b1); }));
    drueckeTaste(GetFocus(), VK_TAB);
    EXPECT_TRUE(pumpeBis([&] { return GetFocus() == win32Element(*fenster.ok); }));
    drueckeTaste(GetFocus(), VK_TAB);
    EXPECT_TRUE(pumpeBis([&] { return GetFocus() == win32Element(*fenster.abbrechen); }));
}

TEST_F(Win32Fenster, SchliessenFragtDasFenster) {
    Testfenster& fenster = gezeigt();
    HWND hwnd = win32Fenster(fenster);
    fenster.bleibt = true;
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    // The condition never holds, so this runs the loop for the full 100 ms and lets any deferred
    // teardown happen before the checks.
    pumpeBis([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_TRUE(wache);
    EXPECT_TRUE(IsWindow(hwnd));
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_FALSE(fenster.entladen());

    fenster.bleibt = false;
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    // The window is hidden within the SendMessageW call itself. Its destruction shows up only
    // later, in the pumped loop.
    EXPECT_FALSE(IsWindowVisible(hwnd)) << "closed at once";
    EXPECT_TRUE(pumpeBis([&] { return !wache; })) << "the window goes with its native window";
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(Win32Fenster, VomBesitzerZerstoertNimmtSeinFensterMit) {
    Testfenster& fenster = gezeigt();
    HWND hwnd = win32Fenster(fenster);
    // Deleting the Fenster destroys the native window at once, with no message loop run.
    delete &fenster;
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(Win32Fenster, TwipsWerdenPixelBei96Dpi) {
    Testfenster& fenster = oeffne();
    HWND hwnd = win32Fenster(fenster);
    RECT flaeche;
    GetClientRect(hwnd, &flaeche);
    EXPECT_EQ(flaeche.right, 200);
    EXPECT_EQ(flaeche.bottom, 100);
    // A frame's control from the frame's origin: (120 + 120, 120 + 540) twips.
    RECT a2;
    GetWindowRect(win32Element(*fenster.a2), &a2);
    // A null source maps screen coordinates into hwnd's client coordinates, and the RECT is
    // treated as two POINTs.
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&a2), 2);
    // The place is (120 + 120, 120 + 540) = (240, 660) twips, which is (16, 44) pixels.
    EXPECT_EQ(a2.left, 16);
    EXPECT_EQ(a2.top, 44);
    // The width is 1000 twips, or 66.67 pixels, checked as 67. The height is 255 twips, or exactly
    // 17 pixels.
    EXPECT_EQ(a2.right - a2.left, 67);
    EXPECT_EQ(a2.bottom - a2.top, 17);
}

TEST_F(Win32Fenster, RahmenUndFelderNachFensterart) {
    using Rahmenart = Fensterart::Rahmen;
    struct Fall {
        const char* name;
        Fensterart art;
        DWORD mit, ohne, mitErweitert, ohneErweitert;
    };
    // Each case gives the style bits that must be set and those that must be clear. For example,
    // "fixed" keeps the caption and minimize box but drops the thick frame and the maximize box.
    const Fall faelle[] = {
        {"sizable", {}, WS_THICKFRAME | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0,
         WS_EX_APPWINDOW, WS_EX_TOOLWINDOW},
        {"fixed", {.rahmen = Rahmenart::Fest, .maximierfeld = false}, WS_CAPTION | WS_MINIMIZEBOX,
         WS_THICKFRAME | WS_MAXIMIZEBOX, 0, 0},
        {"tool window", {.rahmen = Rahmenart::Fest, .taskleiste = false}, WS_CAPTION, WS_THICKFRAME,
         WS_EX_TOOLWINDOW, WS_EX_APPWINDOW},
        {"without title", {.rahmen = Rahmenart::OhneTitel}, WS_POPUP, WS_CAPTION | WS_THICKFRAME | WS_SYSMENU, 0, 0},
        {"dialog", {.rahmen = Rahmenart::Fest, .minimierfeld = false, .maximierfeld = false, .dialog = true},
         WS_CAPTION | WS_SYSMENU, WS_MINIMIZEBOX | WS_MAXIMIZEBOX, WS_EX_DLGMODALFRAME, WS_EX_APPWINDOW},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Testfenster& fenster = oeffne(fall.art);
        HWND hwnd = win32Fenster(fenster);
        // GetWindowLongW returns a LONG, which is cast to DWORD so the masks compare as unsigned
        // bits.
        const auto stil = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
        const auto erweitert = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE));
        EXPECT_EQ(stil & fall.mit, fall.mit);
        EXPECT_EQ(stil & fall.ohne, 0u);
        EXPECT_EQ(erweitert & fall.mitErweitert, fall.mitErweitert);
        EXPECT_EQ(erweitert & fall.ohneErweitert, 0u);
        // The client area is the design's whatever the frame.
        RECT flaeche;
        GetClientRect(hwnd, &flaeche);
        EXPECT_EQ(flaeche.right, 200);
        EXPECT_EQ(flaeche.bottom, 100);
        // Each case's window is deleted before the next one opens.
        delete &fenster;
    }
    wache = {};
}

TEST_F(Win32Fenster, VorgegebenerOrtInTwips) {
    Testfenster& fenster = oeffne({.rahmen = Fensterart::Rahmen::Fest, .ort = Fensterart::Ort::Vorgegeben,
                                   .links = 1500, .oben = 3000});
    plattform.zeigeNichtmodal(fenster);
    RECT aussen;
    GetWindowRect(win32Fenster(fenster), &aussen);
    EXPECT_EQ(aussen.left, 100);
    EXPECT_EQ(aussen.top, 200);
}

TEST_F(Win32Fenster, InDerMitteGanzAufDemArbeitsbereich) {
    Testfenster& fenster = oeffne({.ort = Fensterart::Ort::Bildschirmmitte});
    // Larger than the screen: a sizable window gives up what does not fit.
    fenster.kern().setzeClientgroesse(60000, 30000);
    plattform.zeigeNichtmodal(fenster);
    RECT aussen, platz;
    GetWindowRect(win32Fenster(fenster), &aussen);
    // The work area is the desktop without the taskbar, and all four edges must lie inside it.
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &platz, 0);
    EXPECT_GE(aussen.left, platz.left);
    EXPECT_GE(aussen.top, platz.top);
    EXPECT_LE(aussen.right, platz.right);
    EXPECT_LE(aussen.bottom, platz.bottom);
}

TEST_F(Win32Fenster, ZeigerJeSteuerelement) {
    Testfenster& fenster = gezeigt();
    HWND hwnd = win32Fenster(fenster);
    fenster.a1->setzeZeiger(Mauszeiger::Kreuz);
    // The control's handle goes in wParam, with the hit test and the mouse message in lParam. The
    // parent window picks the cursor of the control named there.
    SendMessageW(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(win32Element(*fenster.a1)), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    // LoadCursorW returns the shared system cursor, so the handles compare equal.
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, MAKEINTRESOURCEW(32515))) << "IDC_CROSS";
}

}  // namespace
