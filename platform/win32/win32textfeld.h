#pragma once
// The Win32 desktop's text box: an EDIT control. Its limit is EM_LIMITTEXT,
// which stops typing there; a paste that would go beyond it is refused whole
// instead of being cut to fit, as the EDIT control would.
#include "platform/textfeld.h"
#include "platform/win32/win32fensterkern.h"

class Win32Textfeldkern : public Win32Elementkern, public Textfeldkern {
public:
    Win32Textfeldkern(Win32Fensterkern& fenster, Win32Elementkern* rahmen, int id);

    Cp1252Umwandlung eingabe() const override;
    void begrenze(std::size_t zeichen, std::function<void()> zuLang) override;

private:
    static LRESULT CALLBACK unterklasse(HWND hwnd, UINT nachricht, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR kern);
    // WM_PASTE: the clipboard's text in place of the selection, if the box can hold it.
    void fuegeEin();

    std::size_t grenze_ = 0;
    std::function<void()> zuLang_;
};
