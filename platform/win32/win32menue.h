#pragma once
// The Win32 desktop's menu bar: a real menu of the window (CreateMenu, its
// menus CreatePopupMenu), the captions' '&' its access keys, the shortcuts an
// accelerator table that the message loop translates (TranslateAcceleratorW);
// a chosen item arrives as the window's WM_COMMAND.
#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/menue.h"

class Win32Menuekern : public Menuekern {
public:
    // The entry at `stelle` of the menu `in`; a menu of the bar has `untermenue`.
    Win32Menuekern(HWND fenster, HMENU in, UINT stelle, UINT id, Tastenkuerzel kuerzel, HMENU untermenue);

    HMENU untermenue() const { return untermenue_; }
    UINT id() const { return id_; }
    Tastenkuerzel kuerzel() const { return kuerzel_; }
    // The window's WM_COMMAND of this item.
    void gewaehlt() const {
        if (wahl_) wahl_();
    }

    void setzeText(std::string_view cp1252) override;
    std::string text() const override;
    // As the player's choice: the item's WM_COMMAND to the window.
    void waehle() override;
    void beiWahl(std::function<void()> handlung) override { wahl_ = std::move(handlung); }

private:
    HWND fenster_;
    HMENU in_;
    UINT stelle_;
    UINT id_;
    Tastenkuerzel kuerzel_;
    HMENU untermenue_;
    std::function<void()> wahl_;
};

class Win32Menueleiste {
public:
    // The bar, set on the window.
    explicit Win32Menueleiste(HWND fenster);
    ~Win32Menueleiste();
    Win32Menueleiste(const Win32Menueleiste&) = delete;
    Win32Menueleiste& operator=(const Win32Menueleiste&) = delete;

    Menuekern& neuerEintrag(Menueart art, Menuekern* menue, Tastenkuerzel kuerzel);
    // A WM_COMMAND from the menu or an accelerator: true when it was one of its items.
    bool gewaehlt(UINT id) const;
    HACCEL beschleuniger() const { return beschleuniger_; }

private:
    void erneuereBeschleuniger();

    HWND fenster_;
    HMENU leiste_;  // the window destroys it with itself
    HACCEL beschleuniger_ = nullptr;
    std::vector<std::unique_ptr<Win32Menuekern>> eintraege_;
};
