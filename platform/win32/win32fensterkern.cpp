#include "platform/win32/win32fensterkern.h"

#include <commctrl.h>

#include <algorithm>
#include <atomic>

#include "platform/win32/win32tastatur.h"
#include "platform/win32/win32tastendruck.h"
#include "platform/win32/win32text.h"
#include "platform/win32/win32ressourcen.h"

namespace {

constexpr wchar_t kFensterklasse[] = L"QuorvelRTCW";
// Posted once a window has been closed: it is destroyed when the handler
// that closed it has returned.
constexpr UINT kAbbauen = WM_APP + 1;
// The controls' identifiers start above the dialog manager's IDOK and IDCANCEL.
constexpr int kErsteId = 100;

ATOM fensterklasse();

// The DPI of the monitor the window is on where Windows tells (Windows 10
// 1607 and later), 96 otherwise.
UINT fensterDpi(HWND hwnd) {
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    static const auto holeDpi = reinterpret_cast<GetDpiForWindowFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    const UINT dpi = holeDpi ? holeDpi(hwnd) : 0;
    return dpi ? dpi : 96;
}

DWORD stil(const Fensterart& art) {
    DWORD stil = WS_CLIPSIBLINGS;
    switch (art.rahmen) {
        case Fensterart::Rahmen::Veraenderbar: stil |= WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME; break;
        case Fensterart::Rahmen::Fest: stil |= WS_OVERLAPPED | WS_CAPTION; break;
        case Fensterart::Rahmen::OhneTitel: return stil | WS_POPUP;
    }
    // Windows shows the minimise and maximise boxes only beside a system menu.
    if (art.schliessfeld || art.minimierfeld || art.maximierfeld) stil |= WS_SYSMENU;
    if (art.minimierfeld) stil |= WS_MINIMIZEBOX;
    if (art.maximierfeld) stil |= WS_MAXIMIZEBOX;
    return stil;
}

DWORD erweiterterStil(const Fensterart& art) {
    if (art.dialog) return WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
    return (art.taskleiste ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW) | WS_EX_CONTROLPARENT;
}

struct Steuerklasse {
    const wchar_t* klasse;
    DWORD stil;
    DWORD erweitert;
};

Steuerklasse steuerklasse(Elementart art) {
    constexpr DWORD kind = WS_CHILD | WS_VISIBLE;
    switch (art) {
        case Elementart::Knopf: return {WC_BUTTONW, kind | WS_TABSTOP | BS_PUSHBUTTON, 0};
        case Elementart::Optionsknopf: return {WC_BUTTONW, kind | WS_TABSTOP | BS_AUTORADIOBUTTON, 0};
        case Elementart::Kontrollkaestchen: return {WC_BUTTONW, kind | WS_TABSTOP | BS_AUTOCHECKBOX, 0};
        case Elementart::Textfeld: return {WC_EDITW, kind | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case Elementart::Beschriftung: return {WC_STATICW, kind | SS_LEFT | SS_NOPREFIX, 0};
        case Elementart::Rahmen: return {WC_BUTTONW, kind | BS_GROUPBOX, 0};
        case Elementart::Auswahlliste: return {WC_COMBOBOXW, kind | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0};
        case Elementart::Pfadanzeige: return {WC_STATICW, kind | SS_LEFT | SS_NOPREFIX | SS_PATHELLIPSIS, 0};
        // SS_NOTIFY: the label takes the mouse, and so shows its tooltip.
        case Elementart::GekuerzteBeschriftung:
            return {WC_STATICW, kind | SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS | SS_NOTIFY, 0};
        case Elementart::Zeichenflaeche:
        case Elementart::Tabelle: break;  // their kerns name their classes
        case Elementart::Textblock: return {WC_STATICW, kind | SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL, 0};
    }
    return {WC_STATICW, kind, 0};
}

// A Windows font at the window's DPI: the height of its characters in pixels, negative.
HFONT neueSchrift(const wchar_t* familie, double punkte, bool fett, UINT dpi) {
    const int hoehe = -MulDiv(static_cast<int>(punkte * 100 + 0.5), static_cast<int>(dpi), 7200);
    return CreateFontW(hoehe, 0, 0, 0, fett ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, familie);
}

const wchar_t* systemzeiger(Mauszeiger zeiger) {
    switch (zeiger) {
        case Mauszeiger::Kreuz: return IDC_CROSS;
        case Mauszeiger::Textcursor: return IDC_IBEAM;
        case Mauszeiger::Verboten: return IDC_NO;
        case Mauszeiger::Standard: break;
    }
    return IDC_ARROW;
}
// The font the windows were laid out for.
HFONT fensterschrift(UINT dpi) { return neueSchrift(L"Microsoft Sans Serif", 8.25, false, dpi); }

bool istProgrammfenster(HWND hwnd) {
    return hwnd && static_cast<ATOM>(GetClassLongPtrW(hwnd, GCW_ATOM)) == fensterklasse();
}

}  // namespace

LRESULT CALLBACK fensterprozedur(HWND hwnd, UINT nachricht, WPARAM w, LPARAM l) {
    if (nachricht == WM_NCCREATE) {
        auto* kern = static_cast<Win32Fensterkern*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        kern->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(kern));
    }
    auto* kern = reinterpret_cast<Win32Fensterkern*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!kern) return DefWindowProcW(hwnd, nachricht, w, l);
    if (nachricht == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        kern->abgebaut();  // may delete the kern with its window
        return DefWindowProcW(hwnd, nachricht, w, l);
    }
    return kern->behandle(nachricht, w, l);
}

namespace {

ATOM fensterklasse() {
    static const ATOM klasse = [] {
        const INITCOMMONCONTROLSEX steuerelemente{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&steuerelemente);
        WNDCLASSEXW klasse{};
        klasse.cbSize = sizeof(klasse);
        klasse.lpfnWndProc = fensterprozedur;
        klasse.hInstance = GetModuleHandleW(nullptr);
        klasse.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        // The program's icon, where the executable carries it (a test's does not).
        klasse.hIcon = LoadIconW(klasse.hInstance, MAKEINTRESOURCEW(QUORVEL_SYMBOL));
        klasse.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        klasse.lpszClassName = kFensterklasse;
        return RegisterClassExW(&klasse);
    }();
    return klasse;
}

}  // namespace

Win32Elementkern::Win32Elementkern(Win32Fensterkern& fenster, Elementart art, Win32Elementkern* rahmen, int id)
    : fenster_(fenster), art_(art), rahmen_(rahmen) {
    const Steuerklasse klasse = steuerklasse(art);
    hwnd_ = CreateWindowExW(klasse.erweitert, klasse.klasse, L"", klasse.stil, 0, 0, 0, 0, fenster.hwnd(),
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(fenster.schrift()), FALSE);
}

Win32Elementkern::Win32Elementkern(Win32Fensterkern& fenster, Elementart art, int id, const wchar_t* klasse,
                                   DWORD stil, DWORD erweitert)
    : fenster_(fenster), art_(art), rahmen_(nullptr) {
    hwnd_ = CreateWindowExW(erweitert, klasse, L"", WS_CHILD | WS_VISIBLE | stil, 0, 0, 0, 0, fenster.hwnd(),
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(fenster.schrift()), FALSE);
}

Win32Elementkern::~Win32Elementkern() {
    if (schrift_) DeleteObject(schrift_);
}

void Win32Elementkern::setzeSchrift(std::string_view familie, double punkte, bool fett) {
    // The windows name the font of Windows 3 and 95; its TrueType successor has its place.
    const std::wstring name = familie == "MS Sans Serif" ? L"Microsoft Sans Serif" : breittext(familie);
    HFONT alt = schrift_;
    schrift_ = neueSchrift(name.c_str(), punkte, fett, static_cast<UINT>(fenster_.px(1440)));
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(schrift_), TRUE);
    if (alt) DeleteObject(alt);
}

void Win32Elementkern::platziere(const Rechteck& twips) {
    twips_ = twips;
    ordne();
    // A frame's controls move with it.
    for (Win32Elementkern* element : fenster_.inhalt(*this)) element->ordne();
}

void Win32Elementkern::ordne() {
    int links = fenster_.px(twips_.links), oben = fenster_.px(twips_.oben);
    if (rahmen_) {
        links += fenster_.px(rahmen_->twips_.links);
        oben += fenster_.px(rahmen_->twips_.oben);
    }
    SetWindowPos(hwnd_, nullptr, links, oben, fenster_.px(twips_.breite), fenster_.px(twips_.hoehe) + klapphoehe(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Elementkern::setzeText(std::string_view cp1252) {
    SetWindowTextW(hwnd_, breittext(cp1252).c_str());
    // A cut label: the system draws the ellipsis; the tooltip holds the whole text.
    if (art_ == Elementart::GekuerzteBeschriftung) setzeTipp(cp1252);
}

std::string Win32Elementkern::text() const { return fenstertext(hwnd_); }

void Win32Elementkern::setzeTipp(std::string_view cp1252) {
    const bool neu = tipp_.empty();
    tipp_ = cp1252;
    std::wstring text = breittext(cp1252);
    TTTOOLINFOW werkzeug{};
    werkzeug.cbSize = TTTOOLINFOW_V2_SIZE;
    werkzeug.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    werkzeug.hwnd = fenster_.hwnd();
    werkzeug.uId = reinterpret_cast<UINT_PTR>(hwnd_);
    werkzeug.lpszText = text.data();
    HWND tipps = fenster_.tippfenster();
    if (tipp_.empty())
        SendMessageW(tipps, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&werkzeug));
    else
        SendMessageW(tipps, neu ? TTM_ADDTOOLW : TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&werkzeug));
}

void Win32Elementkern::setzeGewaehlt(bool gewaehlt) {
    SendMessageW(hwnd_, BM_SETCHECK, gewaehlt ? BST_CHECKED : BST_UNCHECKED, 0);
    if (!gewaehlt || art_ != Elementart::Optionsknopf) return;
    // As a click does: the other options of the group lose their mark.
    for (HWND anderes = GetNextDlgGroupItem(fenster_.hwnd(), hwnd_, FALSE); anderes && anderes != hwnd_;
         anderes = GetNextDlgGroupItem(fenster_.hwnd(), anderes, FALSE))
        if ((GetWindowLongW(anderes, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
            SendMessageW(anderes, BM_SETCHECK, BST_UNCHECKED, 0);
}

bool Win32Elementkern::gewaehlt() const { return SendMessageW(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void Win32Elementkern::setzeAktiv(bool aktiv) {
    EnableWindow(hwnd_, aktiv);
    // A frame's controls with it, as a disabled frame's controls are on Qt.
    for (const Win32Elementkern* element : fenster_.inhalt(*this)) EnableWindow(element->hwnd(), aktiv);
}

bool Win32Elementkern::aktiv() const { return IsWindowEnabled(hwnd_); }

void Win32Elementkern::fokussiere() { SetFocus(hwnd_); }

void Win32Elementkern::klicke() {
    // A disabled control takes no click (Wine's BM_CLICK would press it still).
    if (!IsWindowEnabled(hwnd_)) return;
    if (art_ == Elementart::Knopf || art_ == Elementart::Optionsknopf || art_ == Elementart::Kontrollkaestchen)
        SendMessageW(hwnd_, BM_CLICK, 0, 0);
}

Win32Fensterkern::Win32Fensterkern(Fenster& fenster) : fenster_(&fenster) {
    const Fensterart& art = fenster.art();
    // A dialog belongs to the window the player works in.
    HWND besitzer = art.dialog ? GetActiveWindow() : nullptr;
    CreateWindowExW(erweiterterStil(art), MAKEINTATOM(fensterklasse()), L"", stil(art), CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, besitzer, nullptr, GetModuleHandleW(nullptr), this);
    dpi_ = fensterDpi(hwnd_);
    schrift_ = fensterschrift(dpi_);
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(schrift_), FALSE);
    if (!art.schliessfeld && (GetWindowLongW(hwnd_, GWL_STYLE) & WS_SYSMENU))
        EnableMenuItem(GetSystemMenu(hwnd_, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
}

Win32Fensterkern::~Win32Fensterkern() {
    if (hwnd_) {
        fenster_ = nullptr;
        DestroyWindow(hwnd_);
    }
    // The controls, once their native windows are gone, before the handlers some of them took back.
    elemente_.clear();
    DeleteObject(schrift_);
}

void Win32Fensterkern::abgebaut() {
    hwnd_ = nullptr;
    tipps_ = nullptr;
    if (Fenster* fenster = fenster_) {
        fenster_ = nullptr;
        delete fenster;  // and this kern with it
    }
}

HWND Win32Fensterkern::tippfenster() {
    if (!tipps_)
        tipps_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    return tipps_;
}

Win32Elementkern* Win32Fensterkern::element(HWND hwnd) const {
    if (!hwnd || GetParent(hwnd) != hwnd_) return nullptr;
    return reinterpret_cast<Win32Elementkern*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

std::vector<Win32Elementkern*> Win32Fensterkern::inhalt(const Win32Elementkern& rahmen) const {
    std::vector<Win32Elementkern*> inhalt;
    for (const auto& element : elemente_)
        if (element->rahmen() == &rahmen) inhalt.push_back(element.get());
    return inhalt;
}

Elementkern& Win32Fensterkern::neuesElement(Elementart art, Elementkern* rahmen) {
    auto* imRahmen = rahmen ? &win32Kern(*rahmen) : nullptr;
    const int id = kErsteId + static_cast<int>(elemente_.size());
    elemente_.push_back(neuesWin32Element(*this, art, imRahmen, id));
    ordneGruppen();
    return *elemente_.back();
}

void Win32Fensterkern::ordneGruppen() {
    // In the order of the window's children (the focus order): an option
    // whose predecessor is an option of the same frame continues its group,
    // and so does a check box between two such options (a click clears only
    // the options of its group, and only options); every other control
    // starts one, and so ends the group before it. Tab stops at a group's
    // first option; the arrow keys move within the group.
    std::vector<const Win32Elementkern*> kinder;
    for (HWND kind = GetWindow(hwnd_, GW_CHILD); kind; kind = GetWindow(kind, GW_HWNDNEXT))
        if (const Win32Elementkern* element = this->element(kind)) kinder.push_back(element);
    const auto optionDaneben = [&kinder](std::size_t i, std::ptrdiff_t schritt) {
        const Win32Elementkern* rahmen = kinder[i]->rahmen();
        for (std::size_t j = i + schritt; j < kinder.size() && kinder[j]->rahmen() == rahmen; j += schritt) {
            if (kinder[j]->art() == Elementart::Optionsknopf) return true;
            if (kinder[j]->art() != Elementart::Kontrollkaestchen) break;
        }
        return false;
    };
    for (std::size_t i = 0; i < kinder.size(); ++i) {
        const Elementart art = kinder[i]->art();
        const bool fortsetzung =
            (art == Elementart::Optionsknopf && i > 0 && optionDaneben(i, -1)) ||
            (art == Elementart::Kontrollkaestchen && i > 0 && optionDaneben(i, -1) && optionDaneben(i, 1));
        LONG stil = GetWindowLongW(kinder[i]->hwnd(), GWL_STYLE);
        stil = fortsetzung ? stil & ~WS_GROUP : stil | WS_GROUP;
        if (art == Elementart::Optionsknopf) stil = fortsetzung ? stil & ~WS_TABSTOP : stil | WS_TABSTOP;
        SetWindowLongW(kinder[i]->hwnd(), GWL_STYLE, stil);
    }
}

void Win32Fensterkern::setzeTitel(std::string_view cp1252) { SetWindowTextW(hwnd_, breittext(cp1252).c_str()); }

std::string Win32Fensterkern::titel() const { return fenstertext(hwnd_); }

void Win32Fensterkern::setzeClientgroesse(int breite, int hoehe) {
    klientBreite_ = breite;
    klientHoehe_ = hoehe;
    RECT flaeche{0, 0, px(breite), px(hoehe)};
    AdjustWindowRectEx(&flaeche, static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_STYLE)), GetMenu(hwnd_) != nullptr,
                       static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_EXSTYLE)));
    SetWindowPos(hwnd_, nullptr, 0, 0, flaeche.right - flaeche.left, flaeche.bottom - flaeche.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A menu bar too long for one line takes a second: the window grows by it.
    RECT klient;
    GetClientRect(hwnd_, &klient);
    if (klient.bottom < px(hoehe))
        SetWindowPos(hwnd_, nullptr, 0, 0, flaeche.right - flaeche.left,
                     flaeche.bottom - flaeche.top + px(hoehe) - klient.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Fensterkern::setzeStandardknopf(Elementkern& knopf) {
    if (standardknopf_) SendMessageW(standardknopf_->hwnd(), BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    standardknopf_ = &win32Kern(knopf);
    SendMessageW(standardknopf_->hwnd(), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

void Win32Fensterkern::setzeAbbruchknopf(Elementkern& knopf) { abbruchknopf_ = &win32Kern(knopf); }

void Win32Fensterkern::setzeTabfolge(const std::vector<Elementkern*>& folge) {
    // The dialog manager's Tab follows the order of the window's children.
    HWND vorher = HWND_TOP;
    for (Elementkern* element : folge) {
        HWND hwnd = win32Kern(*element).hwnd();
        SetWindowPos(hwnd, vorher, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        vorher = hwnd;
    }
    erstes_ = folge.empty() ? nullptr : &win32Kern(*folge.front());
    ordneGruppen();
}

void Win32Fensterkern::zeige() {
    if (!gezeigt_) {
        gezeigt_ = true;
        platziereBeimErstenZeigen();
    }
    ShowWindow(hwnd_, SW_SHOW);
    if (erstes_ && !zuletztFokus_) {
        zuletztFokus_ = erstes_->hwnd();
        if (GetActiveWindow() == hwnd_) SetFocus(zuletztFokus_);
    }
}

void Win32Fensterkern::platziereBeimErstenZeigen() {
    const Fensterart& art = fenster_->art();
    switch (art.ort) {
        case Fensterart::Ort::System: break;
        case Fensterart::Ort::Vorgegeben:
            SetWindowPos(hwnd_, nullptr, px(art.links), px(art.oben), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        case Fensterart::Ort::Bildschirmmitte: platziereInDerMitte(); break;
    }
}

void Win32Fensterkern::platziereInDerMitte() {
    // The monitor of the window the player works in, its work area (without the task bar).
    HWND aktiv = GetActiveWindow();
    if (!aktiv || aktiv == hwnd_) aktiv = GetForegroundWindow();
    HMONITOR bildschirm = aktiv && aktiv != hwnd_ ? MonitorFromWindow(aktiv, MONITOR_DEFAULTTOPRIMARY)
                                                  : MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!GetMonitorInfoW(bildschirm, &info)) return;
    const RECT platz = info.rcWork;
    RECT fenster;
    GetWindowRect(hwnd_, &fenster);
    int breite = fenster.right - fenster.left, hoehe = fenster.bottom - fenster.top;
    // A sizable window gives up what does not fit; every other lies on the work area from its top left.
    if (fenster_->art().rahmen == Fensterart::Rahmen::Veraenderbar) {
        breite = std::min<int>(breite, platz.right - platz.left);
        hoehe = std::min<int>(hoehe, platz.bottom - platz.top);
    }
    const int links = std::max<int>(platz.left, platz.left + (platz.right - platz.left - breite) / 2);
    const int oben = std::max<int>(platz.top, platz.top + (platz.bottom - platz.top - hoehe) / 2);
    SetWindowPos(hwnd_, nullptr, links, oben, breite, hoehe, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Fensterkern::schliesse() { SendMessageW(hwnd_, WM_CLOSE, 0, 0); }

bool Win32Fensterkern::sichtbar() const { return hwnd_ && IsWindowVisible(hwnd_); }

int Win32Fensterkern::zeilenhoehe() const {
    HDC dc = GetDC(hwnd_);
    HGDIOBJ vorher = SelectObject(dc, schrift_);
    TEXTMETRICW masse{};
    GetTextMetricsW(dc, &masse);
    SelectObject(dc, vorher);
    ReleaseDC(hwnd_, dc);
    return MulDiv(masse.tmHeight, 1440, static_cast<int>(dpi_));
}

void Win32Fensterkern::fokussiereNachfolger(Elementkern& element) {
    HWND naechstes = GetNextDlgTabItem(hwnd_, win32Kern(element).hwnd(), FALSE);
    if (!naechstes) return;
    // An inactive window gives it the focus once it is active again.
    zuletztFokus_ = naechstes;
    if (GetActiveWindow() == hwnd_) SetFocus(naechstes);
}

void Win32Fensterkern::nimmEingaben(std::function<void(const Tastendruck&)> taste,
                                    std::function<void(const Mausereignis&)> maus) {
    taste_ = std::move(taste);
    maus_ = std::move(maus);
    tastenzeichen_ = win32Tastenzeichen();
    // Its controls take neither: a label is transparent to the mouse, the rest is disabled.
    for (const auto& element : elemente_) {
        SetWindowLongW(element->hwnd(), GWL_STYLE, GetWindowLongW(element->hwnd(), GWL_STYLE) & ~WS_TABSTOP);
        if (element->art() != Elementart::Beschriftung && element->art() != Elementart::Textblock)
            EnableWindow(element->hwnd(), FALSE);
    }
}

void Win32Fensterkern::druecke(const Win32Elementkern* knopf) {
    if (knopf && IsWindowEnabled(knopf->hwnd())) knopf->geklickt();
}

LRESULT Win32Fensterkern::behandle(UINT nachricht, WPARAM w, LPARAM l) {
    // A handler may add or take back others, or itself.
    std::vector<int> nummern;
    for (const auto& [nummer, empfaenger] : empfaenger_) nummern.push_back(nummer);
    for (const int nummer : nummern)
        if (const auto eintrag = empfaenger_.find(nummer); eintrag != empfaenger_.end()) {
            const Empfaenger empfaenger = eintrag->second;
            if (const std::optional<LRESULT> antwort = empfaenger(nachricht, w, l)) return *antwort;
        }
    switch (nachricht) {
        case WM_COMMAND: {
            if (abbau_) return 0;
            if (l == 0 && menues_ && menues_->gewaehlt(LOWORD(w))) return 0;
            // The dialog manager's Esc.
            if (LOWORD(w) == IDCANCEL && HIWORD(w) == 0) {
                druecke(abbruchknopf_);
                return 0;
            }
            if (const Win32Elementkern* element = this->element(reinterpret_cast<HWND>(l))) element->befehl(HIWORD(w));
            return 0;
        }
        case DM_GETDEFID: {
            // Enter presses the focused button, else the default button.
            const Win32Elementkern* fokus = element(GetFocus());
            const Win32Elementkern* knopf = fokus && fokus->art() == Elementart::Knopf ? fokus : standardknopf_;
            if (!knopf) return 0;
            return MAKELRESULT(GetDlgCtrlID(knopf->hwnd()), DC_HASDEFID);
        }
        case WM_NEXTDLGCTL: {
            HWND ziel = LOWORD(l) ? reinterpret_cast<HWND>(w) : GetNextDlgTabItem(hwnd_, GetFocus(), w != 0);
            if (ziel) {
                SetFocus(ziel);
                // As in a dialog, a text box entered by Tab has its text selected.
                if (!LOWORD(l) && (SendMessageW(ziel, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL))
                    SendMessageW(ziel, EM_SETSEL, 0, -1);
            }
            return 0;
        }
        case WM_ACTIVATE:
            // The control that had the focus gets it back when the window is active again.
            if (LOWORD(w) == WA_INACTIVE) {
                if (element(GetFocus())) zuletztFokus_ = GetFocus();
            } else if (zuletztFokus_ && IsWindow(zuletztFokus_)) {
                SetFocus(zuletztFokus_);
                return 0;
            }
            break;
        case WM_GETDLGCODE:
            // The dialog manager leaves Tab, Enter, Esc and the arrows to a window that takes every key.
            if (taste_) return DLGC_WANTALLKEYS | DLGC_WANTCHARS;
            break;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYUP:
            // Not to DefWindowProc: Alt and F10 would open the window's menu.
            if (!taste_) break;
            taste_(win32Tastendruck(hwnd_, nachricht, w, l, tastenzeichen_));
            return 0;
        case WM_CHAR:
        case WM_SYSCHAR:
        case WM_DEADCHAR:
        case WM_SYSDEADCHAR:
            // Its key down told what it types; Alt+Space opens no system menu.
            if (!taste_) break;
            return 0;
        case WM_INPUTLANGCHANGE:
            if (taste_) tastenzeichen_ = win32Tastenzeichen();
            break;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
        case WM_XBUTTONUP:
        case WM_MOUSEWHEEL:
            if (!maus_) break;
            maus_(win32Mausereignis(nachricht, w));
            return nachricht == WM_XBUTTONUP ? TRUE : 0;
        case WM_SETCURSOR: {
            if (reinterpret_cast<HWND>(w) == hwnd_ && LOWORD(l) == HTCLIENT && zeiger_ != Mauszeiger::Standard) {
                SetCursor(LoadCursorW(nullptr, zeiger_ == Mauszeiger::Kreuz ? IDC_CROSS : IDC_IBEAM));
                return TRUE;
            }
            const Win32Elementkern* element = this->element(reinterpret_cast<HWND>(w));
            if (element && LOWORD(l) == HTCLIENT && element->zeiger() != Mauszeiger::Standard) {
                SetCursor(LoadCursorW(nullptr, systemzeiger(element->zeiger())));
                return TRUE;
            }
            break;
        }
        case WM_CLOSE:
            if (abbau_) return 0;
            if (fenster_ && !fenster_->schliessenErbeten()) return 0;
            // Closed: hidden now, destroyed once the handler that closed it
            // has returned (it may be a handler of this window).
            abbau_ = true;
            ShowWindow(hwnd_, SW_HIDE);
            PostMessageW(hwnd_, kAbbauen, 0, 0);
            return 0;
        case kAbbauen: DestroyWindow(hwnd_); return 0;
        case WM_SIZE:
            if (groesse_ && w != SIZE_MINIMIZED) groesse_();
            return 0;
        case WM_GETMINMAXINFO: {
            if (mindestens_.cx == 0 && mindestens_.cy == 0) break;
            RECT flaeche{0, 0, px(mindestens_.cx), px(mindestens_.cy)};
            AdjustWindowRectEx(&flaeche, static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_STYLE)), FALSE,
                               static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_EXSTYLE)));
            auto* masse = reinterpret_cast<MINMAXINFO*>(l);
            masse->ptMinTrackSize = {flaeche.right - flaeche.left, flaeche.bottom - flaeche.top};
            return 0;
        }
        default: break;
    }
    return DefWindowProcW(hwnd_, nachricht, w, l);
}

Menuekern& Win32Fensterkern::neuerMenueeintrag(Menueart art, Menuekern* menue, Tastenkuerzel kuerzel) {
    if (!menues_) {
        menues_ = std::make_unique<Win32Menueleiste>(hwnd_);
        // The client area keeps its size below the bar.
        if (klientBreite_) setzeClientgroesse(klientBreite_, klientHoehe_);
    }
    return menues_->neuerEintrag(art, menue, kuerzel);
}

Rechteck Win32Fensterkern::clientgroesse() const {
    RECT flaeche{};
    GetClientRect(hwnd_, &flaeche);
    return {0, 0, twips(flaeche.right), twips(flaeche.bottom)};
}

void Win32Fensterkern::setzeMindestgroesse(int breite, int hoehe) {
    mindestens_ = {breite, hoehe};
    const Rechteck jetzt = clientgroesse();
    if (jetzt.breite < breite || jetzt.hoehe < hoehe)
        setzeClientgroesse(std::max(jetzt.breite, breite), std::max(jetzt.hoehe, hoehe));
}

void Win32Fensterkern::beiTaste(Fenstertaste taste, std::function<void()> handlung) {
    switch (taste) {
        case Fenstertaste::Entf: tasten_[VK_DELETE] = std::move(handlung); break;
    }
}

bool Win32Fensterkern::nimmTaste(const MSG& nachricht) {
    if (nachricht.message != WM_KEYDOWN) return false;
    const auto taste = tasten_.find(static_cast<UINT>(nachricht.wParam));
    if (taste == tasten_.end()) return false;
    if (GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
    // A text box keeps its own keys.
    if (SendMessageW(nachricht.hwnd, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) return false;
    const auto handlung = taste->second;  // it may close the window
    handlung();
    return true;
}

WPARAM Win32Fensterkern::neueNachrichtennummer() {
    static std::atomic<WPARAM> naechste{0};
    return ++naechste;
}

int Win32Fensterkern::empfange(Empfaenger empfaenger) {
    empfaenger_[++naechsterEmpfaenger_] = std::move(empfaenger);
    return naechsterEmpfaenger_;
}

HWND win32Fenster(const Fenster& fenster) { return static_cast<Win32Fensterkern&>(fenster.kern()).hwnd(); }

Win32Elementkern& win32Kern(Elementkern& element) { return dynamic_cast<Win32Elementkern&>(element); }

HWND win32Element(const Steuerelement& element) { return win32Kern(element.kern()).hwnd(); }

void verarbeiteNachricht(MSG& nachricht) {
    HWND wurzel = nachricht.hwnd ? GetAncestor(nachricht.hwnd, GA_ROOT) : nullptr;
    if (istProgrammfenster(wurzel)) {
        // The menu's shortcuts first, wherever the focus is in the window.
        auto* kern = reinterpret_cast<Win32Fensterkern*>(GetWindowLongPtrW(wurzel, GWLP_USERDATA));
        if (kern && kern->beschleuniger() && TranslateAcceleratorW(wurzel, kern->beschleuniger(), &nachricht)) return;
        if (kern && kern->nimmTaste(nachricht)) return;
        if (IsDialogMessageW(wurzel, &nachricht)) return;
    }
    TranslateMessage(&nachricht);
    DispatchMessageW(&nachricht);
}
