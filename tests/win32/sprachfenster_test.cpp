// The first run's language window on the Win32 desktop: written once against
// Fenster, shown modal by Win32Plattform.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "fensterumgebung/umgebung.h"
#include "platform/win32/win32_plattform.h"
#include "platform/win32/win32fensterkern.h"
#include "programm/catalog.h"
#include "start/fenster/sprachfenster.h"
#include "nachrichten.h"

// After the program's headers: it defines IDOK and IDYES as macros.
#include <windows.h>

namespace {

// An action run from the modal window's own message loop, once.
std::function<void()> geplant;
void CALLBACK fuehreAus(HWND, UINT, UINT_PTR zeitgeber, DWORD) {
    KillTimer(nullptr, zeitgeber);
    if (auto handlung = std::exchange(geplant, {})) handlung();
}
void imModalenFenster(std::function<void()> handlung) {
    geplant = std::move(handlung);
    SetTimer(nullptr, 0, 50, fuehreAus);
}

// A window still open after ten seconds is closed, so that zeigeModal returns; true when it was.
HWND offenGeblieben = nullptr;
bool notbremseGezogen = false;
void CALLBACK notbremse(HWND, UINT, UINT_PTR zeitgeber, DWORD) {
    KillTimer(nullptr, zeitgeber);
    if (IsWindow(offenGeblieben)) {
        notbremseGezogen = true;
        PostMessageW(offenGeblieben, WM_CLOSE, 0, 0);
    }
}
bool zeigeModalMitFrist(Plattform& plattform, Fenster& fenster) {
    offenGeblieben = win32Fenster(fenster);
    notbremseGezogen = false;
    const UINT_PTR zeitgeber = SetTimer(nullptr, 0, 10000, notbremse);
    plattform.zeigeModal(fenster);
    KillTimer(nullptr, zeitgeber);
    return !notbremseGezogen;
}

struct Sprachwahl : ::testing::Test {
    Programmzustand zustand;
    Win32Plattform plattform{{}};
    Fensterverwaltung fenster{plattform};
    Umgebung umgebung{zustand, plattform, fenster, [] { return std::vector<std::string>{}; }, {}};
};

TEST_F(Sprachwahl, DeutschUndOkWaehlenDenDeutschenCatalog) {
    auto* sprache = new Sprachfenster(umgebung);
    const Fensterwache wache = sprache->wache();
    bool modalOffen = false, deutschAlleinGewaehlt = false;
    imModalenFenster([&] {
        // The window manager activates the window a moment after it is shown.
        modalOffen = pumpeBis([&] {
            return IsWindowVisible(win32Fenster(*sprache)) && GetFocus() == win32Element(*sprache->opt_deutsch);
        });
        sprache->opt_deutsch->klicke();
        deutschAlleinGewaehlt = sprache->opt_deutsch->gewaehlt() && !sprache->opt_englisch->gewaehlt();
        sprache->cmd_ok->klicke();
    });
    ASSERT_TRUE(zeigeModalMitFrist(plattform, *sprache)) << "the window was still open after ten seconds";
    EXPECT_TRUE(modalOffen) << "shown, the first option focused, while zeigeModal waits";
    EXPECT_TRUE(deutschAlleinGewaehlt);
    EXPECT_EQ(zustand.Catalogdatei, kCatalogDeutsch);
    EXPECT_TRUE(pumpeBis([&] { return !wache; })) << "the window is destroyed once it is unloaded";
}

TEST_F(Sprachwahl, SchliessfeldWaehltEnglisch) {
    auto* sprache = new Sprachfenster(umgebung);
    const Fensterwache wache = sprache->wache();
    imModalenFenster([&] { PostMessageW(win32Fenster(*sprache), WM_SYSCOMMAND, SC_CLOSE, 0); });
    ASSERT_TRUE(zeigeModalMitFrist(plattform, *sprache)) << "the window was still open after ten seconds";
    EXPECT_EQ(zustand.Catalogdatei, kCatalogEnglisch);
    EXPECT_TRUE(pumpeBis([&] { return !wache; }));
}

TEST_F(Sprachwahl, EnterImFensterDruecktOk) {
    auto* sprache = new Sprachfenster(umgebung);
    imModalenFenster([&] {
        sprache->opt_deutsch->klicke();
        ASSERT_TRUE(pumpeBis([&] { return GetFocus() == win32Element(*sprache->opt_deutsch); }));
        drueckeTaste(GetFocus(), VK_RETURN);
    });
    ASSERT_TRUE(zeigeModalMitFrist(plattform, *sprache)) << "the window was still open after ten seconds";
    EXPECT_EQ(zustand.Catalogdatei, kCatalogDeutsch);
}

}  // namespace
