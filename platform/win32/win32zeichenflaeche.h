#pragma once
// The Win32 desktop's drawing surface: a child window of the program's own
// class, painted with GDI in WM_PAINT through a bitmap of its size (so that
// it never flickers), in the window's font face at the sizes asked for, its
// tooltip a tooltip control whose one tool is the region under the mouse.
#include <windows.h>

#include <map>
#include <string>

#include "platform/win32/win32fensterkern.h"
#include "platform/zeichenflaeche.h"

// The surface's window class, registered on first use.
const wchar_t* zeichenflaechenklasse();

class Win32Zeichenflaechenkern : public Win32Elementkern, public Zeichenflaechenkern {
public:
    Win32Zeichenflaechenkern(Win32Fensterkern& fenster, int id);
    ~Win32Zeichenflaechenkern() override;

    double breite() const override;
    double hoehe() const override;
    double bildschirmpixel() const override { return 1; }
    double twipsJePixel() const override { return 1440.0 / fenster().dpi(); }
    double textbreite(std::string_view cp1252, int pixel) const override;
    Schriftmass schriftmass(int pixel) const override;
    int grundzeilenhoehe() const override;
    bool hatFokus() const override { return GetFocus() == hwnd(); }
    void setzeFokussierbar(bool fokussierbar) override;
    void neuZeichnen() override { InvalidateRect(hwnd(), nullptr, FALSE); }
    void beimZeichnen(std::function<void(Maler&)> zeichnen) override { zeichnen_ = std::move(zeichnen); }
    void beiMaus(std::function<void(Punkt)> handlung) override { maus_ = std::move(handlung); }
    void beiPfeil(std::function<void(Pfeiltaste)> handlung) override { pfeil_ = std::move(handlung); }
    void beiTipp(std::function<std::optional<Flaechentipp>(Punkt)> tipp) override { tipp_ = std::move(tipp); }
    void beiGroesse(std::function<void()> handlung) override { groesse_ = std::move(handlung); }

    // The window's font face at a pixel size; the surface keeps it.
    HFONT schrift(int pixel) const;
    // Its tooltip control, and the region and text of its one tool.
    HWND tippfenster() const { return tipps_; }
    LRESULT behandle(UINT nachricht, WPARAM w, LPARAM l);

private:
    void zeichne();
    void folgeMaus(Punkt punkt);

    bool fokussierbar_ = false;
    HWND tipps_ = nullptr;
    std::wstring tipptext_;
    std::optional<Flaechentipp> gezeigterTipp_;
    mutable std::map<int, HFONT> schriften_;
    std::function<void(Maler&)> zeichnen_;
    std::function<void(Punkt)> maus_;
    std::function<void(Pfeiltaste)> pfeil_;
    std::function<std::optional<Flaechentipp>(Punkt)> tipp_;
    std::function<void()> groesse_;
};
