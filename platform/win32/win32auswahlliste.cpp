/*
 * Keeps the entries only in the native combo box: each method sends it a CB_ message, converting
 * text between code page 1252 and UTF-16. Setting the text selects the entry that matches it
 * exactly, so a text not in the list clears the selection.
 */
#include "platform/win32/win32auswahlliste.h"

#include <algorithm>
#include <string>

#include "platform/win32/win32text.h"

namespace {

// Rows of the open list before it scrolls.
constexpr int kSichtbareZeilen = 12;

}  // namespace

Win32Auswahlliste::Win32Auswahlliste(Win32Fensterkern& fenster, Win32Elementkern* rahmen, int id)
    : Win32Elementkern(fenster, Elementart::Auswahlliste, rahmen, id) {}

void Win32Auswahlliste::befehl(WORD code) const {
    if (code == CBN_SELCHANGE && auswahl_) auswahl_();
}

void Win32Auswahlliste::setzeText(std::string_view cp1252) {
    const std::wstring text = breittext(cp1252);
    setzeAuswahl(static_cast<int>(SendMessageW(hwnd(), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                               reinterpret_cast<LPARAM>(text.c_str()))));
}

// With nothing selected, auswahl() is CB_ERR and eintrag returns an empty string.
std::string Win32Auswahlliste::text() const { return eintrag(auswahl()); }

void Win32Auswahlliste::fuegeHinzu(std::string_view cp1252) {
    const std::wstring text = breittext(cp1252);
    SendMessageW(hwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void Win32Auswahlliste::leere() { SendMessageW(hwnd(), CB_RESETCONTENT, 0, 0); }

int Win32Auswahlliste::anzahl() const { return static_cast<int>(SendMessageW(hwnd(), CB_GETCOUNT, 0, 0)); }

std::string Win32Auswahlliste::eintrag(int index) const {
    const LRESULT laenge = SendMessageW(hwnd(), CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (laenge == CB_ERR) return {};
    // One more character for the terminating null that CB_GETLBTEXT writes; the resize drops it.
    std::wstring text(static_cast<std::size_t>(laenge) + 1, L'\0');
    SendMessageW(hwnd(), CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(laenge));
    return cp1252AusBreit(text);
}

void Win32Auswahlliste::setzeAuswahl(int index) {
    // Any index outside 0 to anzahl()-1 sends -1, which clears the selection.
    SendMessageW(hwnd(), CB_SETCURSEL, index >= 0 && index < anzahl() ? static_cast<WPARAM>(index) : WPARAM(-1), 0);
}

int Win32Auswahlliste::auswahl() const { return static_cast<int>(SendMessageW(hwnd(), CB_GETCURSEL, 0, 0)); }

int Win32Auswahlliste::klapphoehe() const {
    const auto zeile = static_cast<int>(SendMessageW(hwnd(), CB_GETITEMHEIGHT, 0, 0));
    // Example: an item height of 15 px gives 12 * 15 + 2 = 182 px; an error result counts as 1.
    return kSichtbareZeilen * std::max(zeile, 1) + 2;
}
