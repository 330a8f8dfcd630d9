/*
 * Wraps a report-style list view with owner data, so the list stores no rows. Each cell's text is
 * asked for through WM_NOTIFY, which reaches benachrichtigt through the handler that the
 * constructor registers with the window and the destructor removes. Column widths are kept in
 * twips in breiten_. Columns of width 0 get the client width left over, and fuelleRest is run
 * after every change of place, columns or rows. A change of selection is passed to auswahl_ only
 * when the selected row differs from the one last reported.
 */
#include "platform/win32/win32tabelle.h"

#include <commctrl.h>

#include "platform/win32/win32text.h"

Win32Tabellenkern::Win32Tabellenkern(Win32Fensterkern& fenster, int id)
    : Win32Elementkern(fenster, Elementart::Tabelle, id, WC_LISTVIEWW,
                       WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDATA, WS_EX_CLIENTEDGE) {
    SendMessageW(hwnd(), LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                 LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP | LVS_EX_LABELTIP | LVS_EX_GRIDLINES);
    empfaenger_ = fenster.empfange([this](UINT nachricht, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (nachricht != WM_NOTIFY) return std::nullopt;
        const auto* kopf = reinterpret_cast<const NMHDR*>(l);
        // WM_NOTIFY messages from other controls are left alone, so their own handlers can still
        // take them.
        if (kopf->hwndFrom != hwnd()) return std::nullopt;
        return benachrichtigt(*kopf);
    });
}

std::unique_ptr<Win32Elementkern> neueWin32Tabelle(Win32Fensterkern& fenster, int id) {
    return std::make_unique<Win32Tabellenkern>(fenster, id);
}

Win32Tabellenkern::~Win32Tabellenkern() { fenster().vergiss(empfaenger_); }

void Win32Tabellenkern::platziere(const Rechteck& twips) {
    Win32Elementkern::platziere(twips);
    fuelleRest();
}

void Win32Tabellenkern::setzeSpalten(const std::vector<Tabellenspalte>& spalten) {
    // LVM_DELETECOLUMN returns nonzero while a column 0 still existed, so the loop stops once
    // every column is gone.
    while (SendMessageW(hwnd(), LVM_DELETECOLUMN, 0, 0)) {
    }
    breiten_.clear();
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        std::wstring titel = breittext(spalten[i].titel);
        LVCOLUMNW spalte{};
        spalte.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        spalte.pszText = titel.data();
        // Twips become pixels at the window's DPI: a width of 1440 twips is 96 px at 96 dpi.
        spalte.cx = fenster().px(spalten[i].breite);
        spalte.iSubItem = static_cast<int>(i);
        SendMessageW(hwnd(), LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&spalte));
        breiten_.push_back(spalten[i].breite);
    }
    fuelleRest();
}

void Win32Tabellenkern::setzeSpaltenbreite(int spalte, int twips) {
    if (spalte < 0 || spalte >= static_cast<int>(breiten_.size())) return;
    breiten_[static_cast<std::size_t>(spalte)] = twips;
    SendMessageW(hwnd(), LVM_SETCOLUMNWIDTH, spalte, fenster().px(twips));
    fuelleRest();
}

void Win32Tabellenkern::fuelleRest() {
    RECT innen{};
    GetClientRect(hwnd(), &innen);
    // Example: with a client width of 500 px and widths of 1500 twips and 0 at 96 dpi, rest is 500
    // - 100 = 400, and the 0 column is set to 400 px. A negative rest becomes 0.
    int rest = innen.right;
    for (const int breite : breiten_) rest -= fenster().px(breite);
    for (std::size_t i = 0; i < breiten_.size(); ++i)
        if (breiten_[i] == 0) SendMessageW(hwnd(), LVM_SETCOLUMNWIDTH, i, std::max(rest, 0));
}

void Win32Tabellenkern::setzeInhalt(int zeilen, std::function<std::string(int, int)> zelle,
                                    std::function<std::string(int, int)> tipp) {
    zelle_ = std::move(zelle);
    tipp_ = std::move(tipp);
    zeilen_ = zeilen;
    // Reset to -1 so that the first selection after new contents is always reported; the selection
    // is cleared before the row count changes.
    gemeldet_ = -1;
    waehleZeile(-1);
    SendMessageW(hwnd(), LVM_SETITEMCOUNT, static_cast<WPARAM>(zeilen), 0);
    // The rows may have brought a scroll bar, or taken it.
    fuelleRest();
    InvalidateRect(hwnd(), nullptr, TRUE);
}

void Win32Tabellenkern::waehleZeile(int zeile) {
    LVITEMW zustand{};
    zustand.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    if (zeile < 0 || zeile >= zeilen_) {
        // Index -1 applies the state to every row, and state 0 clears both selection and focus.
        SendMessageW(hwnd(), LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&zustand));
        return;
    }
    zustand.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(hwnd(), LVM_SETITEMSTATE, static_cast<WPARAM>(zeile), reinterpret_cast<LPARAM>(&zustand));
}

int Win32Tabellenkern::gewaehlteZeile() const {
    // Searching from -1 finds the first selected row, or -1 when none is selected.
    return static_cast<int>(SendMessageW(hwnd(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void Win32Tabellenkern::zeigeZeile(int zeile) {
    if (zeile >= 0 && zeile < zeilen_) SendMessageW(hwnd(), LVM_ENSUREVISIBLE, static_cast<WPARAM>(zeile), FALSE);
}

TEXTMETRICW Win32Tabellenkern::schriftmasse() const {
    HDC dc = GetDC(hwnd());
    // The list's own font is selected, because the DC's default font would give other sizes; the
    // old font is put back before the DC is released.
    HGDIOBJ alt = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd(), WM_GETFONT, 0, 0)));
    TEXTMETRICW masse{};
    GetTextMetricsW(dc, &masse);
    SelectObject(dc, alt);
    ReleaseDC(hwnd(), dc);
    return masse;
}

// A row is as high as the list's font and a little room.
int Win32Tabellenkern::zeilenhoehe() const { return fenster().twips(schriftmasse().tmHeight + 6); }

int Win32Tabellenkern::textbreite(std::string_view cp1252) const {
    const std::wstring text = breittext(cp1252);
    // LVM_GETSTRINGWIDTHW measures in pixels with the list's font, and the result is turned back
    // into twips.
    return fenster().twips(static_cast<int>(SendMessageW(hwnd(), LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text.c_str()))));
}

int Win32Tabellenkern::zeichenbreite() const { return fenster().twips(schriftmasse().tmAveCharWidth); }

std::optional<LRESULT> Win32Tabellenkern::benachrichtigt(const NMHDR& kopf) {
    switch (kopf.code) {
        case LVN_GETDISPINFOW: {
            auto& info = const_cast<NMLVDISPINFOW&>(reinterpret_cast<const NMLVDISPINFOW&>(kopf));
            if ((info.item.mask & LVIF_TEXT) && zelle_ && info.item.iItem >= 0 && info.item.iItem < zeilen_) {
                // The text is kept in a member buffer, so the pointer handed to the list stays
                // valid after the handler returns; each request overwrites it.
                puffer_ = breittext(zelle_(info.item.iItem, info.item.iSubItem));
                info.item.pszText = puffer_.data();
            }
            return 0;
        }
        case LVN_GETINFOTIPW: {
            auto& tipp = const_cast<NMLVGETINFOTIPW&>(reinterpret_cast<const NMLVGETINFOTIPW&>(kopf));
            if (!tipp_ || tipp.iItem < 0 || tipp.iItem >= zeilen_ || tipp.cchTextMax <= 0) return 0;
            for (int spalte = 0; spalte < static_cast<int>(breiten_.size()); ++spalte) {
                const std::wstring text = breittext(tipp_(tipp.iItem, spalte));
                if (text.empty()) continue;
                // The first column with a non-empty tip wins, cut to fit the buffer with its
                // terminator: with cchTextMax 80, a 100-character tip keeps 79 characters.
                const std::size_t laenge = std::min<std::size_t>(text.size(), static_cast<std::size_t>(tipp.cchTextMax - 1));
                text.copy(tipp.pszText, laenge);
                tipp.pszText[laenge] = L'\0';
                break;
            }
            return 0;
        }
        case LVN_ITEMCHANGED:
        case LVN_ODSTATECHANGED: {
            // Both notifications can signal a selection change in an owner-data list. Comparing
            // with gemeldet_ reports each new row once, and -1 is reported when the selection is
            // cleared.
            const int zeile = gewaehlteZeile();
            if (zeile != gemeldet_) {
                gemeldet_ = zeile;
                if (auswahl_) auswahl_(zeile);
            }
            return 0;
        }
        // Other notification codes are left to whatever else handles the message.
        default: return std::nullopt;
    }
}
