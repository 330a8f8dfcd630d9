// What the key-bindings window needs of the Win32 desktop, under Wine on an
// X server: the drawing surface (GDI, its mouse, arrow keys and tooltip), the
// list view of rows asked for as they show, the window's Delete key, its
// size and least size, its timer, the watch of a folder and work handed back
// from a thread.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <tuple>

#include "core/testdateien.h"
#include "grund/nebenlauf.h"
#include "platform/dateiwache.h"
#include "platform/fenster.h"
#include "platform/win32/win32_plattform.h"
#include "platform/win32/win32fensterkern.h"
#include "platform/win32/win32zeichenflaeche.h"
#include "platform/zeitgeber.h"
#include "nachrichten.h"
#include "testfenster.h"

// After the program's headers: it defines IDOK and IDYES as macros.
#include <windows.h>

#include <commctrl.h>

namespace {

constexpr Farbe kRot{0xff, 0, 0};
constexpr Farbe kBlau{0, 0, 0xff};

// A surface that draws a red square at its top left and a blue one beside
// it, a list beside it, and a text box.
class Flaechenfenster : public Fenster {
public:
    // Lays the window out in twips: the client area of 6000 by 4500 twips is 400 by 300 pixels at
    // the 15 twips a pixel that ZeichnetMitGdi checks. The surface comes first in the tab order,
    // which is the control gezeigt() waits on for the focus.
    explicit Flaechenfenster(Plattform& plattform) : Fenster(plattform, {}) {
        setzeTitel("Zeichenflaeche");
        setzeClientgroesse(6000, 4500);
        flaeche = &zeichenflaeche({120, 120, 3000, 1500});
        flaeche->setzeFokussierbar(true);
        flaeche->beimZeichnen([](Maler& maler) {
            // The painter's rectangles are in the surface's own pixels as x, y, width, height: the
            // red square covers 10 to 50, so pixel (25, 25) is red, and the blue one covers 60 to
            // 100, which holds (80, 30).
            maler.rechteck({10, 10, 40, 40}, 0, std::nullopt, kRot);
            maler.rechteck({60, 10, 40, 40}, 6, Linie{kBlau, 2}, kBlau);
            maler.text({110, 10, 200, 40}, Textausrichtung::LinksMitte, "Gr\xFC\xDF" "e", 12, kBlau);
        });
        // The mouse and arrow handlers only record what they get, because the tests post their
        // messages and must poll these fields with pumpeBis until the loop has delivered them.
        flaeche->beiMaus([this](Punkt p) { maus = p; });
        flaeche->beiPfeil([this](Pfeiltaste t) { pfeile.push_back(t); });
        // Only points left of x 60 have a tip, with the red square as its region; TippJeBereich
        // expects that region back as left 10 and right 50.
        flaeche->beiTipp([](Punkt p) -> std::optional<Flaechentipp> {
            if (p.x < 60) return Flaechentipp{"rot\nquadrat", {10, 10, 40, 40}};
            return std::nullopt;
        });
        liste = &tabelle({3240, 120, 2640, 3000});
        // A bare text box element, so that MausPfeileUndEntf can reach its window handle and check
        // that Delete stays with it.
        feld = &kern().neuesElement(Elementart::Textfeld, nullptr);
        feld->platziere({120, 1800, 1500, 300});
        // Counts the window's own Delete, which must fire once from the surface and not at all
        // from the text box.
        kern().beiTaste(Fenstertaste::Entf, [this] { ++entf; });
        setzeTabfolge({flaeche, liste});
    }

    Zeichenflaeche* flaeche;
    Tabelle* liste;
    Elementkern* feld;
    std::optional<Punkt> maus;
    std::vector<Pfeiltaste> pfeile;
    int entf = 0;
};

class Win32Zeichenflaeche : public Win32Testfenster<Flaechenfenster> {
protected:
    Flaechenfenster& gezeigt() { return gezeigtMit(&Flaechenfenster::flaeche); }
};

// Reads the colour as it is on screen through the window's device context, so it only shows the
// square after the surface has painted.
COLORREF pixel(HWND hwnd, int x, int y) {
    HDC dc = GetDC(hwnd);
    const COLORREF farbe = GetPixel(dc, x, y);
    ReleaseDC(hwnd, dc);
    return farbe;
}

LPARAM punkt(int x, int y) { return MAKELPARAM(x, y); }

TEST_F(Win32Zeichenflaeche, ZeichnetMitGdi) {
    Flaechenfenster& f = gezeigt();
    HWND hwnd = win32Element(*f.flaeche);
    // 3000 twips at 15 twips a pixel give 200 pixels.
    EXPECT_EQ(f.flaeche->breite(), 200) << "3000 twips at 96 dpi";
    EXPECT_EQ(f.flaeche->twipsJePixel(), 15);
    UpdateWindow(hwnd);
    // Polled, because the surface only paints when its paint message is pumped.
    EXPECT_TRUE(pumpeBis([&] { return pixel(hwnd, 25, 25) == RGB(0xff, 0, 0); })) << "the red square";
    EXPECT_EQ(pixel(hwnd, 80, 30), RGB(0, 0, 0xff)) << "the blue one";
    EXPECT_EQ(pixel(hwnd, 5, 5), GetSysColor(COLOR_BTNFACE)) << "the rest in the window's colour";
    // The window's font face at the size asked for.
    EXPECT_GT(f.flaeche->textbreite("Gr\xFC\xDF" "e", 24), f.flaeche->textbreite("Gr\xFC\xDF" "e", 12));
    EXPECT_GE(f.flaeche->schriftmass(12).hoehe, 12);
    EXPECT_GT(f.flaeche->grundzeilenhoehe(), 0);
}

TEST_F(Win32Zeichenflaeche, MausPfeileUndEntf) {
    Flaechenfenster& f = gezeigt();
    HWND hwnd = win32Element(*f.flaeche);
    // Coordinates are the surface's client pixels; the handler must pass them on unchanged as (30,
    // 40).
    PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, punkt(30, 40));
    PostMessageW(hwnd, WM_LBUTTONUP, 0, punkt(30, 40));
    ASSERT_TRUE(pumpeBis([&] { return f.maus.has_value(); })) << "the press reached the window";
    EXPECT_EQ(f.maus->x, 30);
    EXPECT_EQ(f.maus->y, 40);
    // The arrow keys go to the surface, not to the dialog manager's focus moves.
    drueckeTaste(hwnd, VK_RIGHT);
    drueckeTaste(hwnd, VK_UP);
    ASSERT_TRUE(pumpeBis([&] { return f.pfeile.size() == 2; })) << "arrows taken";
    EXPECT_EQ(f.pfeile[0], Pfeiltaste::Rechts);
    EXPECT_EQ(f.pfeile[1], Pfeiltaste::Hoch);
    EXPECT_EQ(GetFocus(), hwnd);
    // Delete belongs to the window wherever the focus is, except in a text box.
    drueckeTaste(hwnd, VK_DELETE);
    ASSERT_TRUE(pumpeBis([&] { return f.entf == 1; })) << "Delete on the surface";
    // The reference cast throws std::bad_cast if the element is not a Win32 one, which would fail
    // the test rather than read a wrong handle.
    HWND feld = dynamic_cast<Win32Elementkern&>(*f.feld).hwnd();
    SetFocus(feld);
    SetWindowTextW(feld, L"abc");
    // Puts the caret at the start, so the text box's own Delete removes the a and leaves bc.
    SendMessageW(feld, EM_SETSEL, 0, 0);
    drueckeTaste(feld, VK_DELETE);
    ASSERT_TRUE(pumpeBis([&] { return f.feld->text() == "bc"; })) << "the text box took its Delete";
    // Still 1: the window's Delete handler did not run for the text box.
    EXPECT_EQ(f.entf, 1);
}

TEST_F(Win32Zeichenflaeche, TippJeBereich) {
    Flaechenfenster& f = gezeigt();
    HWND hwnd = win32Element(*f.flaeche);
    auto& kern = dynamic_cast<Win32Zeichenflaechenkern&>(f.flaeche->flaeche());
    const auto werkzeug = [&] {
        // The buffer is static so that it outlives the query; it is cleared on each call, so a
        // tool with no text reads back as empty.
        static wchar_t text[256];
        text[0] = 0;
        TTTOOLINFOW info{};
        info.cbSize = TTTOOLINFOW_V2_SIZE;
        info.hwnd = hwnd;
        info.uId = 1;
        info.lpszText = text;
        SendMessageW(kern.tippfenster(), TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info));
        return std::make_pair(info.rect, std::wstring(text));
    };
    // Sent, not posted, so the surface has set its tool from beiTipp before the query that
    // follows.
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, punkt(20, 20));
    auto [bereich, text] = werkzeug();
    EXPECT_EQ(text, L"rot\nquadrat");
    EXPECT_EQ(bereich.left, 10);
    EXPECT_EQ(bereich.right, 50);
    // At x 150 beiTipp gives no tip, so the tool must have no text and a zero-width region.
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, punkt(150, 20));
    std::tie(bereich, text) = werkzeug();
    EXPECT_EQ(text, L"");
    EXPECT_EQ(bereich.right - bereich.left, 0) << "no region where no tooltip is";
}

TEST_F(Win32Zeichenflaeche, ListeFragtNachIhrenZellen) {
    Flaechenfenster& f = gezeigt();
    HWND hwnd = win32Element(*f.liste);
    // Widths are twips: 600 is 40 pixels and 900 is 60; the column of width 0 takes what is left,
    // the client width minus 40 and 60, as checked below.
    f.liste->setzeSpalten({{"Taste", 600}, {"Befehl", 0}, {"Herkunft", 900}});
    int gefragt = 0;
    // A thousand rows whose cells are asked for through the callback only when the list needs
    // them; the counter shows how many were fetched.
    f.liste->setzeInhalt(
        1000,
        [&gefragt](int zeile, int spalte) {
            ++gefragt;
            return "Z" + std::to_string(zeile) + (spalte == 1 ? " \xFC" : "");
        },
        [](int, int spalte) { return spalte == 1 ? std::string("ganz") : std::string(); });
    std::vector<int> gemeldet;
    f.liste->beiAuswahl([&gemeldet](int zeile) { gemeldet.push_back(zeile); });
    EXPECT_EQ(f.liste->zeilen(), 1000);
    EXPECT_EQ(SendMessageW(hwnd, LVM_GETITEMCOUNT, 0, 0), 1000);
    wchar_t text[64] = {};
    LVITEMW zelle{};
    zelle.iSubItem = 1;
    zelle.pszText = text;
    zelle.cchTextMax = 64;
    // Row 500 goes in wParam and the column in iSubItem; the callback's Windows-1252 byte must
    // arrive as U+00FC.
    SendMessageW(hwnd, LVM_GETITEMTEXTW, 500, reinterpret_cast<LPARAM>(&zelle));
    EXPECT_STREQ(text, L"Z500 \u00FC");
    // Fewer than 200 calls for 1000 rows of 3 columns shows that cells are fetched on demand.
    EXPECT_LT(gefragt, 200) << "only the rows shown and asked for";
    // The column without a width takes the rest.
    RECT innen{};
    GetClientRect(hwnd, &innen);
    EXPECT_EQ(SendMessageW(hwnd, LVM_GETCOLUMNWIDTH, 1, 0), innen.right - 40 - 60);

    // After choosing and showing row 700 it must lie between the top row and the top row plus the
    // rows per page, and the choice must be reported through beiAuswahl.
    f.liste->waehleZeile(700);
    f.liste->zeigeZeile(700);
    EXPECT_EQ(f.liste->gewaehlteZeile(), 700);
    const int oben = static_cast<int>(SendMessageW(hwnd, LVM_GETTOPINDEX, 0, 0));
    const int sichtbar = static_cast<int>(SendMessageW(hwnd, LVM_GETCOUNTPERPAGE, 0, 0));
    EXPECT_TRUE(oben <= 700 && 700 < oben + sichtbar) << oben << " " << sichtbar;
    ASSERT_FALSE(gemeldet.empty());
    EXPECT_EQ(gemeldet.back(), 700);
    // The player's click on a row.
    RECT zeile{LVIR_BOUNDS, 0, 0, 0};
    SendMessageW(hwnd, LVM_GETITEMRECT, static_cast<WPARAM>(oben + 1), reinterpret_cast<LPARAM>(&zeile));
    // Clicks 5 pixels in and 2 down on the row below the top one, which is surely visible.
    PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, punkt(zeile.left + 5, zeile.top + 2));
    PostMessageW(hwnd, WM_LBUTTONUP, 0, punkt(zeile.left + 5, zeile.top + 2));
    EXPECT_TRUE(pumpeBis([&] { return !gemeldet.empty() && gemeldet.back() == oben + 1; })) << "the click selects";
    EXPECT_EQ(f.liste->gewaehlteZeile(), oben + 1);
    // Row -1 clears the choice.
    f.liste->waehleZeile(-1);
    EXPECT_EQ(f.liste->gewaehlteZeile(), -1);
    // Widths in twips through the list's own font.
    EXPECT_GT(f.liste->textbreite("KP_RIGHTARROW"), f.liste->textbreite("KP"));
    EXPECT_GT(f.liste->zeilenhoehe(), 0);
}

TEST_F(Win32Zeichenflaeche, GroesseUndMindestgroesse) {
    Flaechenfenster& f = gezeigt();
    int gemeldet = 0;
    f.kern().beiGroesse([&gemeldet] { ++gemeldet; });
    f.kern().setzeClientgroesse(7500, 6000);
    EXPECT_GT(gemeldet, 0);
    EXPECT_EQ(f.kern().clientgroesse().breite, 7500);
    EXPECT_EQ(f.kern().clientgroesse().hoehe, 6000);
    // The least size of 9000 by 6000 twips is 600 by 400 pixels; the window, 7500 twips wide, must
    // grow to 9000, while its height of 6000 already fits.
    f.kern().setzeMindestgroesse(9000, 6000);
    EXPECT_EQ(f.kern().clientgroesse().breite, 9000) << "a window smaller than its least size grows";
    MINMAXINFO masse{};
    SendMessageW(win32Fenster(f), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&masse));
    // The least client size of 600 by 400 pixels plus the frame of the window's styles must equal
    // the least tracking size that WM_GETMINMAXINFO reports.
    RECT rahmen{0, 0, 600, 400};
    AdjustWindowRectEx(&rahmen, static_cast<DWORD>(GetWindowLongW(win32Fenster(f), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(win32Fenster(f), GWL_EXSTYLE)));
    EXPECT_EQ(masse.ptMinTrackSize.x, rahmen.right - rahmen.left);
    EXPECT_EQ(masse.ptMinTrackSize.y, rahmen.bottom - rahmen.top);
}

TEST_F(Win32Zeichenflaeche, ZeitgeberLaeuftEinmalOderImmerWieder) {
    Flaechenfenster& f = gezeigt();
    int einmal = 0, immer = 0;
    const auto erster = f.kern().neuerZeitgeber([&einmal] { ++einmal; });
    const auto zweiter = f.kern().neuerZeitgeber([&immer] { ++immer; });
    // The second argument picks a single shot: the 30 ms timer runs once and stops, the 20 ms one
    // repeats until halte.
    erster->starte(30, true);
    zweiter->starte(20, false);
    EXPECT_TRUE(erster->laeuft());
    ASSERT_TRUE(pumpeBis([&] { return einmal == 1 && immer >= 3; }));
    EXPECT_FALSE(erster->laeuft()) << "a single shot is over once it ran";
    EXPECT_TRUE(zweiter->laeuft());
    zweiter->halte();
    EXPECT_FALSE(zweiter->laeuft());
}

TEST_F(Win32Zeichenflaeche, ArbeitNebenDemFensterFolgtAufSeinemFaden) {
    Flaechenfenster& f = gezeigt();
    std::thread::id arbeitsfaden, folgefaden;
    // The first function must run on another thread and the second back on the test's thread,
    // which also runs the window's messages.
    f.kern().nebenlauf().starte([&] { arbeitsfaden = std::this_thread::get_id(); },
                                [&] { folgefaden = std::this_thread::get_id(); });
    ASSERT_TRUE(pumpeBis([&] { return folgefaden != std::thread::id(); }));
    EXPECT_NE(arbeitsfaden, std::this_thread::get_id());
    EXPECT_EQ(folgefaden, std::this_thread::get_id());
}

TEST_F(Win32Zeichenflaeche, DateiwacheMeldetDenOrdner) {
    Flaechenfenster& f = gezeigt();
    TempOrdner ordner;
    const std::filesystem::path datei = ordner.wurzel() / "wolfconfig_mp.cfg";
    std::ofstream(datei) << "bind a \"+moveleft\"\n";
    int aenderungen = 0;
    std::thread::id faden;
    const auto wache = f.kern().neueDateiwache([&](bool) {
        ++aenderungen;
        faden = std::this_thread::get_id();
    });
    wache->beobachte(datei);
    // The file is replaced by renaming a new one over it, and the watch must still report it, on
    // the window's thread.
    std::ofstream(ordner.wurzel() / "neu.cfg") << "bind b \"+moveright\"\n";
    std::filesystem::rename(ordner.wurzel() / "neu.cfg", datei);
    ASSERT_TRUE(pumpeBis([&] { return aenderungen > 0; })) << "a file put in place";
    EXPECT_EQ(faden, std::this_thread::get_id());
}

}  // namespace
