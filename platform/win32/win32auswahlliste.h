/*
 * Adapts the platform's drop-down list to a Win32 control kern: the base class creates and places
 * the window, and the window's kern hands its WM_COMMAND notifications to befehl.
 */
#pragma once
// The Win32 desktop's drop-down list: a COMBOBOX of the style CBS_DROPDOWNLIST.
#include <functional>

#include "platform/auswahlliste.h"
#include "platform/win32/win32fensterkern.h"

class Win32Auswahlliste : public Win32Elementkern, public Auswahllistenkern {
public:
    Win32Auswahlliste(Win32Fensterkern& fenster, Win32Elementkern* rahmen, int id);

    // CBN_SELCHANGE: the player changed the selection.
    void befehl(WORD code) const override;

    void setzeText(std::string_view cp1252) override;
    std::string text() const override;

    void fuegeHinzu(std::string_view cp1252) override;
    void leere() override;
    int anzahl() const override;
    std::string eintrag(int index) const override;
    void setzeAuswahl(int index) override;
    int auswahl() const override;
    void beiAuswahl(std::function<void()> handlung) override { auswahl_ = std::move(handlung); }

protected:
    // The open list's height in pixels, which ordne adds to the control's own height.
    int klapphoehe() const override;

private:
    // Set by beiAuswahl; while empty, befehl calls nothing.
    std::function<void()> auswahl_;
};
