// The key-bindings window on the Win32 desktop: written once against
// Fenster, drawn with GDI, its list a list view; it lies on the screen,
// reads every label whole, chooses a key by a click and follows the file.
#include <gtest/gtest.h>

#include <filesystem>

#include "belegung/fenster/belegungsfenster.h"
#include "belegung/tastaturbild.h"
#include "core/testdateien.h"
#include "fensterumgebung/umgebung.h"
#include "platform/win32/win32_plattform.h"
#include "platform/win32/win32fensterkern.h"
#include "nachrichten.h"

// After the program's headers: it defines IDOK and IDYES as macros.
#include <windows.h>

namespace {

// Returns the index of the keyboard field with this name. It throws, so that a misspelt name fails
// the test instead of yielding an index.
std::size_t feld(const Tastaturflaeche& bild, const std::string& name) {
    for (std::size_t i = 0; i < Tastaturfelder().size(); ++i)
        if (bild.name(i) == name) return i;
    throw std::logic_error("no field named " + name);
}

struct Win32Belegung : ::testing::Test {
    void TearDown() override { delete wache.get(); }

    // Writes the config into the temporary game folder and points the program state at it. It then
    // opens the window without a modal loop and pumps messages until loading has ended and the
    // window has been shown at least once.
    Belegungsfenster& gezeigt(const std::string& inhalt) {
        spiel.datei("wolfconfig_mp.cfg", inhalt);
        zustand.Spielpfad = spiel.spielpfad();
        zustand.Catalogdatei = "Englisch.txt";
        zustand.Einstellungsordner = spiel.wurzel();
        auto* f = new Belegungsfenster(umgebung);
        wache = f->wache();
        plattform.zeigeNichtmodal(*f);
        EXPECT_TRUE(pumpeBis([f] { return !f->laedt() && f->gezeigt() > 0; })) << "the file read and shown";
        return *f;
    }

    TempOrdner spiel;
    Programmzustand zustand;
    Win32Plattform plattform{{}};
    Fensterverwaltung fenster{plattform};
    // Declared after zustand, plattform and fenster, because members are initialized in
    // declaration order and umgebung takes references to them.
    Umgebung umgebung{zustand, plattform, fenster, [] { return std::vector<std::string>{}; }, {}};
    Fensterwache wache;
};

TEST_F(Win32Belegung, LiegtAufDemBildschirmUndJedeAufschriftPasst) {
    Belegungsfenster& f = gezeigt("bind TAB \"+scores\"\r\nbind F1 \"vote yes\"\r\n");
    EXPECT_EQ(f.liste->zeilen(), 2);
    RECT aussen{};
    GetWindowRect(win32Fenster(f), &aussen);
    MONITORINFO bildschirm{};
    bildschirm.cbSize = sizeof(bildschirm);
    GetMonitorInfoW(MonitorFromWindow(win32Fenster(f), MONITOR_DEFAULTTOPRIMARY), &bildschirm);
    const RECT platz = bildschirm.rcWork;
    // The outer window rectangle, frame included, must lie inside the work area of its monitor,
    // which excludes the taskbar.
    EXPECT_TRUE(aussen.left >= platz.left && aussen.top >= platz.top && aussen.right <= platz.right &&
                aussen.bottom <= platz.bottom)
        << aussen.left << "," << aussen.top << " " << aussen.right << "," << aussen.bottom;
    const Tastaturflaeche& bild = *f.bild;
    for (std::size_t i = 0; i < Tastaturfelder().size(); ++i)
        EXPECT_TRUE(bild.beschriftungPasst(i)) << bild.name(i).value_or("(no name)");

    // Larger, the window draws larger keys, and the labels still fit.
    const double vorher = bild.feldrechteck(0).breite;
    const Rechteck client = f.kern().clientgroesse();
    // The client area grows by 3000 by 1500 in the window's own units; field 0 must widen, and
    // every label must still fit.
    f.kern().setzeClientgroesse(client.breite + 3000, client.hoehe + 1500);
    EXPECT_GT(bild.feldrechteck(0).breite, vorher);
    for (std::size_t i = 0; i < Tastaturfelder().size(); ++i) EXPECT_TRUE(bild.beschriftungPasst(i)) << i;
}

TEST_F(Win32Belegung, KlickWaehltUndDasFensterFolgtDerDatei) {
    Belegungsfenster& f = gezeigt("bind TAB \"+scores\"\r\nbind F1 \"vote yes\"\r\n");
    const Tastaturflaeche& bild = *f.bild;
    const Punkt mitte = bild.feldrechteck(feld(bild, "F1")).mitte();
    // MAKELPARAM packs the field centre as client coordinates, truncated to whole pixels, in the
    // form that WM_LBUTTONDOWN and WM_LBUTTONUP expect.
    const LPARAM punkt = MAKELPARAM(static_cast<int>(mitte.x), static_cast<int>(mitte.y));
    HWND flaeche = win32Element(bild.flaeche());
    PostMessageW(flaeche, WM_LBUTTONDOWN, MK_LBUTTON, punkt);
    PostMessageW(flaeche, WM_LBUTTONUP, 0, punkt);
    ASSERT_TRUE(pumpeBis([&f] { return f.gewaehlteTaste() == "F1"; }));
    // Row 1 is the F1 line, the second of the file's two binds.
    EXPECT_EQ(f.liste->gewaehlteZeile(), 1);
    EXPECT_TRUE(f.cmd_entfernen->aktiv());
    EXPECT_NE(f.lbl_auswahl->text().find("vote yes"), std::string::npos);

    // A whole new file, as the editor and a removal put it in place.
    const std::string neu = spiel.datei("neu.cfg", "bind a \"+moveleft\"\r\n");
    // The rename replaces the config in one step. The window has to notice the new file and reload
    // it, so the test waits until loading has ended and the new bind for a is there.
    std::filesystem::rename(nativerPfad(neu), nativerPfad(spiel.pfad("wolfconfig_mp.cfg")));
    ASSERT_TRUE(pumpeBis([&f] { return !f.laedt() && f.stand().bindDer("a") != nullptr; }));
    EXPECT_EQ(f.liste->zeilen(), 1);
    EXPECT_EQ(bild.zustand(feld(bild, "a")), Tastenzustand::Spiel);
    // F1 is no longer in the file, so its field is free and the remove button is disabled again.
    EXPECT_EQ(bild.zustand(feld(bild, "F1")), Tastenzustand::Frei);
    EXPECT_FALSE(f.cmd_entfernen->aktiv()) << "F1 is free now";
}

}  // namespace
