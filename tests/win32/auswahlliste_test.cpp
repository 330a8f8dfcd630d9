// The drop-down list on the Win32 desktop, under Wine: a COMBOBOX of the
// style CBS_DROPDOWNLIST, its entries Windows-1252 through the W functions,
// its handler run by CBN_SELCHANGE only.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/fenster.h"
#include "platform/win32/win32_plattform.h"
#include "platform/win32/win32fensterkern.h"
#include "nachrichten.h"

// After the program's headers: it defines IDOK and IDYES as macros.
#include <windows.h>

namespace {

class Listenfenster : public Fenster {
public:
    explicit Listenfenster(Plattform& plattform) : Fenster(plattform, {}) {
        setzeTitel("Liste");
        setzeClientgroesse(3000, 1500);
        liste = &auswahlliste({120, 120, 2535, 315});
        liste->beiAuswahl([this] { ++gewechselt; });
        knopf = &Fenster::knopf("OK", {120, 1080, 1300, 375});
        setzeTabfolge({liste, knopf});
    }
    Auswahlliste* liste;
    Knopf* knopf;
    int gewechselt = 0;
};

// Umlauts, the euro sign and German quotes: the Wine run's ANSI code page
// (1251) holds other characters at these bytes.
constexpr char kEintrag[] = "Gr\xFC\xDF" "e \x80 \x84zitiert\x93";
constexpr wchar_t kBreit[] = L"Gr\u00FC\u00DFe \u20AC \u201Ezitiert\u201C";

struct Win32Auswahl : ::testing::Test {
    void TearDown() override { delete wache.get(); }

    Win32Plattform plattform{{}};
    Listenfenster* fenster = new Listenfenster(plattform);
    Fensterwache wache = fenster->wache();
    Auswahlliste& liste = *fenster->liste;
    HWND combo = win32Element(liste);
};

TEST_F(Win32Auswahl, EintraegeOhneAuswahlUndOhneTippen) {
    wchar_t klasse[32] = {};
    GetClassNameW(combo, klasse, 32);
    EXPECT_STREQ(klasse, L"ComboBox");
    EXPECT_EQ(GetWindowLongW(combo, GWL_STYLE) & 3, CBS_DROPDOWNLIST);
    for (const char* eintrag : {"Erster", kEintrag, "Dritter"}) liste.fuegeHinzu(eintrag);
    ASSERT_EQ(liste.anzahl(), 3);
    EXPECT_EQ(liste.eintrag(1), kEintrag);
    wchar_t breit[64] = {};
    SendMessageW(combo, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(breit));
    EXPECT_STREQ(breit, kBreit);
    EXPECT_EQ(liste.auswahl(), -1) << "adding selects nothing";
    EXPECT_EQ(liste.text(), "");
    // The selection field at its place; the open list below it.
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetComboBoxInfo(combo, &info));
    RECT feld;
    GetWindowRect(combo, &feld);
    MapWindowPoints(nullptr, win32Fenster(*fenster), reinterpret_cast<POINT*>(&feld), 2);
    EXPECT_EQ(feld.left, 8);
    EXPECT_EQ(feld.top, 8);
    EXPECT_EQ(feld.right - feld.left, 169);
    EXPECT_EQ(fenster->gewechselt, 0);
}

TEST_F(Win32Auswahl, DasProgrammWaehltOhneHandler) {
    for (const char* eintrag : {"Erster", kEintrag, "Dritter"}) liste.fuegeHinzu(eintrag);
    liste.setzeAuswahl(1);
    EXPECT_EQ(liste.auswahl(), 1);
    EXPECT_EQ(liste.text(), kEintrag);
    liste.setzeAuswahl(3);
    EXPECT_EQ(liste.auswahl(), -1) << "past the entries: none";
    liste.kern().setzeText("Dritter");
    EXPECT_EQ(liste.auswahl(), 2) << "the text selects its entry";
    liste.leere();
    EXPECT_EQ(liste.anzahl(), 0);
    EXPECT_EQ(liste.auswahl(), -1);
    pumpeBis([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(fenster->gewechselt, 0);
}

TEST_F(Win32Auswahl, DerSpielerWaehltMitDenTasten) {
    for (const char* eintrag : {"Erster", kEintrag, "Dritter"}) liste.fuegeHinzu(eintrag);
    liste.setzeAuswahl(0);
    plattform.zeigeNichtmodal(*fenster);
    ASSERT_TRUE(pumpeBis([&] { return GetFocus() == combo; })) << "the list has the focus";
    drueckeTaste(combo, VK_DOWN);
    EXPECT_TRUE(pumpeBis([&] { return fenster->gewechselt == 1; })) << "Down in the closed list";
    EXPECT_EQ(liste.auswahl(), 1);
    drueckeTaste(combo, VK_END);
    EXPECT_TRUE(pumpeBis([&] { return fenster->gewechselt == 2; })) << "End";
    EXPECT_EQ(liste.auswahl(), 2);
    EXPECT_EQ(liste.text(), "Dritter");
}

}  // namespace
