/*
 * Wraps an EDIT control whose limit is set by EM_LIMITTEXT and whose pastes are taken over by a
 * subclass procedure. The subclass is installed by begrenze; from then on WM_PASTE, Ctrl+V and
 * Shift+Insert all end in fuegeEin. fuegeEin measures the text the paste would leave against the
 * limit, then either replaces the selection with the clipboard text or refuses it whole. A refusal
 * by more than one character posts kZuLang, so the zuLang callback runs after the current message.
 */
#include "platform/win32/win32textfeld.h"

#include <commctrl.h>

#include <string>

namespace {

// Posted to the box once it holds its text again after a refused paste.
constexpr UINT kZuLang = WM_APP + 2;

std::wstring zwischenablage(HWND besitzer) {
    std::wstring text;
    // A clipboard that cannot be opened or holds no CF_UNICODETEXT gives an empty text, which
    // fuegeEin takes as nothing to paste.
    if (!OpenClipboard(besitzer)) return text;
    if (HANDLE daten = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* zeichen = static_cast<const wchar_t*>(GlobalLock(daten))) {
            text = zeichen;
            GlobalUnlock(daten);
        }
    }
    CloseClipboard();
    return text;
}

std::wstring breiterText(HWND hwnd) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

Win32Textfeldkern::Win32Textfeldkern(Win32Fensterkern& fenster, Win32Elementkern* rahmen, int id)
    : Win32Elementkern(fenster, Elementart::Textfeld, rahmen, id) {}

Cp1252Umwandlung Win32Textfeldkern::eingabe() const {
    const std::wstring text = breiterText(hwnd());
    return utf16ZuCp1252(std::u16string(text.begin(), text.end()));
}

void Win32Textfeldkern::begrenze(std::size_t zeichen, std::function<void()> zuLang) {
    grenze_ = zeichen;
    zuLang_ = std::move(zuLang);
    SendMessageW(hwnd(), EM_LIMITTEXT, zeichen, 0);
    SetWindowSubclass(hwnd(), unterklasse, 1, reinterpret_cast<DWORD_PTR>(this));
}

void Win32Textfeldkern::fuegeEin() {
    const std::wstring einfuegen = zwischenablage(hwnd());
    if (einfuegen.empty()) return;
    DWORD anfang = 0, ende = 0;
    SendMessageW(hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&anfang), reinterpret_cast<LPARAM>(&ende));
    const std::size_t laenge = static_cast<std::size_t>(GetWindowTextLengthW(hwnd()));
    // The selection goes, the clipboard text comes: with 10 characters held, 2 selected and 5
    // pasted, 10 - 2 + 5 = 13, refused against a limit of 12.
    const std::size_t versucht = laenge - (ende - anfang) + einfuegen.size();
    if (versucht > grenze_) {
        // One character beyond the limit is refused silently, as typing is.
        if (versucht > laenge + 1) PostMessageW(hwnd(), kZuLang, 0, 0);
        return;
    }
    SendMessageW(hwnd(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(einfuegen.c_str()));
}

LRESULT CALLBACK Win32Textfeldkern::unterklasse(HWND hwnd, UINT nachricht, WPARAM w, LPARAM l, UINT_PTR,
                                                DWORD_PTR kern) {
    auto* feld = reinterpret_cast<Win32Textfeldkern*>(kern);
    switch (nachricht) {
        case WM_PASTE: feld->fuegeEin(); return 0;
        // Ctrl+V and Shift+Insert paste through WM_PASTE, whatever the EDIT control does with them.
        case WM_CHAR:
            // 0x16 is the control character that Ctrl+V types.
            if (w == 0x16) {
                SendMessageW(hwnd, WM_PASTE, 0, 0);
                return 0;
            }
            break;
        case WM_KEYDOWN:
            if (w == VK_INSERT && GetKeyState(VK_SHIFT) < 0 && GetKeyState(VK_CONTROL) >= 0) {
                SendMessageW(hwnd, WM_PASTE, 0, 0);
                return 0;
            }
            break;
        case kZuLang:
            if (feld->zuLang_) feld->zuLang_();
            return 0;
        // The subclass is taken off with the window's last message.
        case WM_NCDESTROY: RemoveWindowSubclass(hwnd, unterklasse, 1); break;
        default: break;
    }
    return DefSubclassProc(hwnd, nachricht, w, l);
}
