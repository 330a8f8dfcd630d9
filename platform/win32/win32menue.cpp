/*
 * Makes a window's menu bar and its entries. Win32Menueleiste sets a new bar on the window and
 * appends each entry either to the bar or to a menu made earlier. It keeps a Win32Menuekern for
 * each entry, which remembers its menu and position so that its caption can be read and changed
 * later. Every Ctrl shortcut rebuilds one accelerator table for the message loop. A WM_COMMAND id
 * comes back through gewaehlt, which calls the matching item's handler.
 */
#include "platform/win32/win32menue.h"

#include "platform/win32/win32text.h"

namespace {

// The items' identifiers, above those of the controls.
constexpr UINT kErsteMenueId = 20000;

}  // namespace

Win32Menuekern::Win32Menuekern(HWND fenster, HMENU in, UINT stelle, UINT id, Tastenkuerzel kuerzel, HMENU untermenue)
    : fenster_(fenster), in_(in), stelle_(stelle), id_(id), kuerzel_(kuerzel), untermenue_(untermenue) {}

void Win32Menuekern::setzeText(std::string_view cp1252) {
    // The shortcut stands after a tab, where Windows aligns it to the right.
    std::wstring text = breittext(cp1252);
    // The shortcut's key code is written as its character, so a kuerzel_.strg of 'S' shows as
    // "Caption\tCtrl+S".
    if (kuerzel_.strg) text += std::wstring(L"\tCtrl+") + static_cast<wchar_t>(kuerzel_.strg);
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STRING;
    info.dwTypeData = text.data();
    // TRUE addresses the item by position: stelle_ is the index the entry got when it was
    // appended.
    SetMenuItemInfoW(in_, stelle_, TRUE, &info);
    // Only the bar needs DrawMenuBar, because a popup menu's items are drawn each time it opens.
    if (in_ == GetMenu(fenster_)) DrawMenuBar(fenster_);
}

std::string Win32Menuekern::text() const {
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STRING;
    // The first call, without a buffer, only returns the caption's length in cch; the second call
    // fills a buffer one longer, for the terminator.
    GetMenuItemInfoW(in_, stelle_, TRUE, &info);
    std::wstring text(info.cch + 1, L'\0');
    info.dwTypeData = text.data();
    info.cch = static_cast<UINT>(text.size());
    GetMenuItemInfoW(in_, stelle_, TRUE, &info);
    text.resize(info.cch);
    // The part from the tab on is dropped, so "&Save\tCtrl+S" reads back as "&Save", the same text
    // setzeText takes.
    return cp1252AusBreit(text.substr(0, text.find(L'\t')));
}

void Win32Menuekern::waehle() {
    // A menu with a submenu has no command, so only a plain item sends a WM_COMMAND; it uses
    // notification code 0, as a menu choice does.
    if (!untermenue_) SendMessageW(fenster_, WM_COMMAND, MAKEWPARAM(id_, 0), 0);
}

Win32Menueleiste::Win32Menueleiste(HWND fenster) : fenster_(fenster), leiste_(CreateMenu()) {
    SetMenu(fenster_, leiste_);
}

Win32Menueleiste::~Win32Menueleiste() {
    if (beschleuniger_) DestroyAcceleratorTable(beschleuniger_);
}

Menuekern& Win32Menueleiste::neuerEintrag(Menueart art, Menuekern* menue, Tastenkuerzel kuerzel) {
    HMENU in = menue ? static_cast<Win32Menuekern*>(menue)->untermenue() : leiste_;
    // Ids follow the count of entries, submenus included, so the third entry gets 20002 and ids
    // never repeat within the bar.
    const UINT id = kErsteMenueId + static_cast<UINT>(eintraege_.size());
    // The item count before appending is the new item's index.
    const UINT stelle = static_cast<UINT>(GetMenuItemCount(in));
    HMENU untermenue = nullptr;
    if (art == Menueart::Menue) {
        untermenue = CreatePopupMenu();
        AppendMenuW(in, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(untermenue), L"");
    } else {
        AppendMenuW(in, MF_STRING, id, L"");
    }
    eintraege_.push_back(std::make_unique<Win32Menuekern>(fenster_, in, stelle, id, kuerzel, untermenue));
    if (kuerzel.strg) erneuereBeschleuniger();
    if (in == leiste_) DrawMenuBar(fenster_);
    return *eintraege_.back();
}

bool Win32Menueleiste::gewaehlt(UINT id) const {
    for (const auto& eintrag : eintraege_)
        if (!eintrag->untermenue() && eintrag->id() == id) {
            eintrag->gewaehlt();
            return true;
        }
    return false;
}

void Win32Menueleiste::erneuereBeschleuniger() {
    std::vector<ACCEL> tasten;
    for (const auto& eintrag : eintraege_)
        if (eintrag->kuerzel().strg)
            tasten.push_back({static_cast<BYTE>(FVIRTKEY | FCONTROL), static_cast<WORD>(eintrag->kuerzel().strg),
                              static_cast<WORD>(eintrag->id())});
    if (beschleuniger_) DestroyAcceleratorTable(beschleuniger_);
    beschleuniger_ = CreateAcceleratorTableW(tasten.data(), static_cast<int>(tasten.size()));
}
