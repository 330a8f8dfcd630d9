/*
 * Implements a drawing surface as a child window of a class registered here, with a tooltip
 * control attached. flaechenprozedur hands messages to behandle once the window's user data points
 * at the kern. WM_PAINT fills a memory bitmap with the button face colour, lets the zeichnen
 * callback draw on it through a Win32Maler, and copies it to the screen in one BitBlt. Fonts are
 * made per pixel size on first use and kept until the surface is destroyed. Mouse moves ask the
 * tipp callback for a region and text and retarget the tooltip's one tool only when they change.
 */
#include "platform/win32/win32zeichenflaeche.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/win32/win32text.h"

namespace {

constexpr UINT_PTR kTipp = 1;  // the tooltip control's one tool
constexpr int kTippbreite = 600;  // pixels; longer lines of a tooltip break

// Halves round away from zero: 2.5 gives 3, -2.5 gives -3.
int ganz(double pixel) { return static_cast<int>(std::lround(pixel)); }

COLORREF gdiFarbe(Farbe farbe) { return RGB(farbe.rot, farbe.gruen, farbe.blau); }

Farbe ausGdi(COLORREF farbe) {
    return {static_cast<std::uint8_t>(GetRValue(farbe)), static_cast<std::uint8_t>(GetGValue(farbe)),
            static_cast<std::uint8_t>(GetBValue(farbe))};
}

// A GDI object selected into the device context for as long as it lives, then deleted if it was made.
class Gewaehlt {
public:
    // The previously selected object is remembered and put back before deletion, as GDI objects
    // must not be deleted while selected into a DC.
    Gewaehlt(HDC dc, HGDIOBJ objekt, bool eigen) : dc_(dc), objekt_(objekt), eigen_(eigen), alt_(SelectObject(dc, objekt)) {}
    ~Gewaehlt() {
        SelectObject(dc_, alt_);
        if (eigen_) DeleteObject(objekt_);
    }
    Gewaehlt(const Gewaehlt&) = delete;
    Gewaehlt& operator=(const Gewaehlt&) = delete;

private:
    HDC dc_;
    HGDIOBJ objekt_;
    bool eigen_;
    HGDIOBJ alt_;
};

class Win32Maler : public Maler {
public:
    Win32Maler(HDC dc, const Win32Zeichenflaechenkern& flaeche) : dc_(dc), flaeche_(flaeche) {
        // Text is drawn without filling its background, so what was painted under it stays.
        SetBkMode(dc_, TRANSPARENT);
    }

    Farbe systemfarbe(Systemfarbe farbe) const override {
        switch (farbe) {
            case Systemfarbe::Schatten: return ausGdi(GetSysColor(COLOR_BTNSHADOW));
            case Systemfarbe::Knopf: return ausGdi(GetSysColor(COLOR_BTNFACE));
            case Systemfarbe::Markierung: return ausGdi(GetSysColor(COLOR_HIGHLIGHT));
            case Systemfarbe::Text: return ausGdi(GetSysColor(COLOR_WINDOWTEXT));
        }
        return {};
    }

    void rechteck(const Flaeche& flaeche, double rundung, const std::optional<Linie>& rand,
                  const std::optional<Farbe>& fuellung) override {
        // With no rand the null pen draws no border. A dotted border is always 1 pixel wide; a
        // solid one rounds its width to at least 1, so 0.4 gives 1 and 2.6 gives 3.
        HGDIOBJ stift = GetStockObject(NULL_PEN);
        if (rand)
            stift = rand->punktiert ? CreatePen(PS_DOT, 1, gdiFarbe(rand->farbe))
                                    : CreatePen(PS_SOLID, std::max(1, ganz(rand->breite)), gdiFarbe(rand->farbe));
        // Only pens and brushes made here are deleted; stock objects are not owned. The brush's
        // guard is destroyed first, the reverse of selection.
        const Gewaehlt mitStift(dc_, stift, rand.has_value());
        const Gewaehlt mitPinsel(dc_, fuellung ? CreateSolidBrush(gdiFarbe(*fuellung)) : GetStockObject(NULL_BRUSH),
                                 fuellung.has_value());
        const int links = ganz(flaeche.links), oben = ganz(flaeche.oben);
        const int rechts = ganz(flaeche.rechts()), unten = ganz(flaeche.unten());
        if (rundung > 0)
            RoundRect(dc_, links, oben, rechts, unten, ganz(2 * rundung), ganz(2 * rundung));
        else
            Rectangle(dc_, links, oben, rechts, unten);
    }

    void vieleck(const std::vector<Punkt>& ecken, Farbe fuellung) override {
        std::vector<POINT> punkte;
        for (const Punkt& p : ecken) punkte.push_back({ganz(p.x), ganz(p.y)});
        // The polygon is filled with no outline.
        const Gewaehlt ohneStift(dc_, GetStockObject(NULL_PEN), false);
        const Gewaehlt mitPinsel(dc_, CreateSolidBrush(gdiFarbe(fuellung)), true);
        Polygon(dc_, punkte.data(), static_cast<int>(punkte.size()));
    }

    void text(const Flaeche& platz, Textausrichtung ausrichtung, std::string_view cp1252, int pixel,
              Farbe farbe) override {
        // The font belongs to the surface's cache, so this guard does not delete it.
        const Gewaehlt mitSchrift(dc_, flaeche_.schrift(pixel), false);
        SetTextColor(dc_, gdiFarbe(farbe));
        RECT r{ganz(platz.links), ganz(platz.oben), ganz(platz.rechts()), ganz(platz.unten())};
        std::wstring text = breittext(cp1252);
        // DT_VCENTER takes effect only with DT_SINGLELINE; DT_NOPREFIX keeps an ampersand as text,
        // and DT_NOCLIP lets text run past the rectangle.
        DrawTextW(dc_, text.data(), static_cast<int>(text.size()), &r,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP |
                      (ausrichtung == Textausrichtung::Mitte ? DT_CENTER : DT_LEFT));
    }

private:
    HDC dc_;
    const Win32Zeichenflaechenkern& flaeche_;
};

// The device context of the surface for measuring, with a font selected.
class Messung {
public:
    // Takes the window's DC for measuring outside WM_PAINT and gives it back with ReleaseDC.
    Messung(HWND hwnd, HFONT schrift) : hwnd_(hwnd), dc_(GetDC(hwnd)), alt_(SelectObject(dc_, schrift)) {}
    ~Messung() {
        SelectObject(dc_, alt_);
        ReleaseDC(hwnd_, dc_);
    }
    HDC dc() const { return dc_; }

private:
    HWND hwnd_;
    HDC dc_;
    HGDIOBJ alt_;
};

LRESULT CALLBACK flaechenprozedur(HWND hwnd, UINT nachricht, WPARAM w, LPARAM l) {
    // The control's kern, once it is whole.
    auto* element = reinterpret_cast<Win32Elementkern*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Until the user data points at a surface's kern, messages go to DefWindowProcW.
    if (auto* flaeche = dynamic_cast<Win32Zeichenflaechenkern*>(element)) return flaeche->behandle(nachricht, w, l);
    return DefWindowProcW(hwnd, nachricht, w, l);
}

}  // namespace

const wchar_t* zeichenflaechenklasse() {
    // Registered once by the static's initializer; a failed registration is not retried, and every
    // later call returns null.
    static const ATOM klasse = [] {
        WNDCLASSEXW klasse{};
        klasse.cbSize = sizeof(klasse);
        // Any change of width or height repaints the whole surface.
        klasse.style = CS_HREDRAW | CS_VREDRAW;
        klasse.lpfnWndProc = flaechenprozedur;
        klasse.hInstance = GetModuleHandleW(nullptr);
        klasse.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        klasse.lpszClassName = L"QuorvelZeichenflaeche";
        return RegisterClassExW(&klasse);
    }();
    return klasse ? L"QuorvelZeichenflaeche" : nullptr;
}

Win32Zeichenflaechenkern::Win32Zeichenflaechenkern(Win32Fensterkern& fenster, int id)
    : Win32Elementkern(fenster, Elementart::Zeichenflaeche, id, zeichenflaechenklasse(), 0, 0) {
    // The tooltip is owned by the surface window, and TTF_SUBCLASS lets it watch the surface's
    // mouse messages itself. Its tool starts with an empty rectangle and text, so nothing shows
    // until folgeMaus sets them.
    tipps_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd(), nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    TTTOOLINFOW werkzeug{};
    werkzeug.cbSize = TTTOOLINFOW_V2_SIZE;
    werkzeug.uFlags = TTF_SUBCLASS;
    werkzeug.hwnd = hwnd();
    werkzeug.uId = kTipp;
    werkzeug.lpszText = tipptext_.data();
    SendMessageW(tipps_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&werkzeug));
    // A maximum width makes the tooltip break long lines, and also honour line breaks in its text.
    SendMessageW(tipps_, TTM_SETMAXTIPWIDTH, 0, kTippbreite);
}

std::unique_ptr<Win32Elementkern> neueWin32Zeichenflaeche(Win32Fensterkern& fenster, int id) {
    return std::make_unique<Win32Zeichenflaechenkern>(fenster, id);
}

Win32Zeichenflaechenkern::~Win32Zeichenflaechenkern() {
    // The tooltip is destroyed with the surface window if that went first; IsWindow skips that
    // case.
    if (IsWindow(tipps_)) DestroyWindow(tipps_);
    for (const auto& [pixel, schrift] : schriften_) DeleteObject(schrift);
}

double Win32Zeichenflaechenkern::breite() const {
    RECT r{};
    GetClientRect(hwnd(), &r);
    // The client rectangle starts at 0,0, so its right and bottom are the width and height in
    // pixels.
    return r.right;
}

double Win32Zeichenflaechenkern::hoehe() const {
    RECT r{};
    GetClientRect(hwnd(), &r);
    return r.bottom;
}

HFONT Win32Zeichenflaechenkern::schrift(int pixel) const {
    // operator[] inserts a null handle for a new size, which is then made; the map is mutable so
    // the const measuring methods can fill it.
    HFONT& schrift = schriften_[pixel];
    if (!schrift)
        schrift = CreateFontW(-pixel, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Microsoft Sans Serif");
    return schrift;
}

double Win32Zeichenflaechenkern::textbreite(std::string_view cp1252, int pixel) const {
    const Messung messung(hwnd(), schrift(pixel));
    const std::wstring text = breittext(cp1252);
    SIZE groesse{};
    GetTextExtentPoint32W(messung.dc(), text.data(), static_cast<int>(text.size()), &groesse);
    return groesse.cx;
}

Schriftmass Win32Zeichenflaechenkern::schriftmass(int pixel) const {
    const Messung messung(hwnd(), schrift(pixel));
    TEXTMETRICW masse{};
    GetTextMetricsW(messung.dc(), &masse);
    // Height and average character width of that font, in pixels.
    return {static_cast<double>(masse.tmHeight), static_cast<double>(masse.tmAveCharWidth)};
}

int Win32Zeichenflaechenkern::grundzeilenhoehe() const {
    // Measured in the window's own font, not in one of the surface's sizes.
    const Messung messung(hwnd(), fenster().schrift());
    TEXTMETRICW masse{};
    GetTextMetricsW(messung.dc(), &masse);
    return masse.tmHeight;
}

void Win32Zeichenflaechenkern::setzeFokussierbar(bool fokussierbar) {
    fokussierbar_ = fokussierbar;
    LONG stil = GetWindowLongW(hwnd(), GWL_STYLE);
    // WS_TABSTOP lets the dialog manager's tabbing stop on the surface; behandle then asks for the
    // arrow keys through WM_GETDLGCODE.
    SetWindowLongW(hwnd(), GWL_STYLE, fokussierbar ? stil | WS_TABSTOP : stil & ~WS_TABSTOP);
}

void Win32Zeichenflaechenkern::zeichne() {
    PAINTSTRUCT farbe{};
    HDC dc = BeginPaint(hwnd(), &farbe);
    RECT r{};
    GetClientRect(hwnd(), &r);
    // Drawn into a bitmap first, shown at once.
    HDC speicher = CreateCompatibleDC(dc);
    // A zero-sized client area would ask for an empty bitmap, so at least 1 by 1 is made.
    HBITMAP bild = CreateCompatibleBitmap(dc, std::max<LONG>(1, r.right), std::max<LONG>(1, r.bottom));
    HGDIOBJ alt = SelectObject(speicher, bild);
    FillRect(speicher, &r, GetSysColorBrush(COLOR_BTNFACE));
    if (zeichnen_) {
        Win32Maler maler(speicher, *this);
        zeichnen_(maler);
    }
    BitBlt(dc, 0, 0, r.right, r.bottom, speicher, 0, 0, SRCCOPY);
    // The bitmap is deselected before it is deleted, then the memory DC goes.
    SelectObject(speicher, alt);
    DeleteObject(bild);
    DeleteDC(speicher);
    EndPaint(hwnd(), &farbe);
}

void Win32Zeichenflaechenkern::folgeMaus(Punkt punkt) {
    std::optional<Flaechentipp> tipp = tipp_ ? tipp_(punkt) : std::nullopt;
    // Counted unchanged when both are absent, or when text and top-left corner match; a region
    // that only grows or shrinks keeps the old rectangle.
    const bool gleich = tipp.has_value() == gezeigterTipp_.has_value() &&
                        (!tipp || (tipp->text == gezeigterTipp_->text && tipp->bereich.links == gezeigterTipp_->bereich.links &&
                                   tipp->bereich.oben == gezeigterTipp_->bereich.oben));
    if (gleich) return;
    gezeigterTipp_ = std::move(tipp);
    // The shown tip is hidden before its tool gets the new rectangle and text; with no tip the
    // rectangle stays empty, so none can appear.
    SendMessageW(tipps_, TTM_POP, 0, 0);
    TTTOOLINFOW werkzeug{};
    werkzeug.cbSize = TTTOOLINFOW_V2_SIZE;
    werkzeug.hwnd = hwnd();
    werkzeug.uId = kTipp;
    if (gezeigterTipp_) {
        const Flaeche& b = gezeigterTipp_->bereich;
        werkzeug.rect = {ganz(b.links), ganz(b.oben), ganz(b.rechts()), ganz(b.unten())};
    }
    SendMessageW(tipps_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&werkzeug));
    tipptext_ = gezeigterTipp_ ? breittext(gezeigterTipp_->text) : std::wstring();
    werkzeug.lpszText = tipptext_.data();
    SendMessageW(tipps_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&werkzeug));
}

LRESULT Win32Zeichenflaechenkern::behandle(UINT nachricht, WPARAM w, LPARAM l) {
    // The signed shorts keep coordinates left of or above the surface negative; the point only
    // means something for mouse messages.
    const Punkt punkt{static_cast<double>(static_cast<short>(LOWORD(l))),
                      static_cast<double>(static_cast<short>(HIWORD(l)))};
    switch (nachricht) {
        case WM_PAINT: zeichne(); return 0;
        // No background erase: zeichne covers the whole client area, and returning 1 reports the
        // erase as done.
        case WM_ERASEBKGND: return 1;
        case WM_SIZE:
            // The size callback runs first, then the whole surface is marked for a repaint without
            // erasing.
            if (groesse_) groesse_();
            InvalidateRect(hwnd(), nullptr, FALSE);
            return 0;
        case WM_SETFOCUS:
        // Repainted on focus change, so drawing that depends on hatFokus is redone.
        case WM_KILLFOCUS: InvalidateRect(hwnd(), nullptr, FALSE); return 0;
        // A focusable surface keeps the arrow keys from the dialog manager; other surfaces ask for
        // no keys.
        case WM_GETDLGCODE: return fokussierbar_ ? DLGC_WANTARROWS : 0;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            // Any button press focuses a focusable surface before maus_ is told; which button it
            // was is not passed on.
            if (fokussierbar_) SetFocus(hwnd());
            if (maus_) maus_(punkt);
            return 0;
        case WM_MOUSEMOVE: folgeMaus(punkt); return 0;
        case WM_KEYDOWN: {
            std::optional<Pfeiltaste> taste;
            switch (w) {
                case VK_LEFT: taste = Pfeiltaste::Links; break;
                case VK_RIGHT: taste = Pfeiltaste::Rechts; break;
                case VK_UP: taste = Pfeiltaste::Hoch; break;
                case VK_DOWN: taste = Pfeiltaste::Runter; break;
                default: break;
            }
            // Arrows with Shift, Ctrl or Alt held, and every other key, go to DefWindowProcW.
            const bool umschalter = GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0;
            if (taste && pfeil_ && !umschalter) {
                pfeil_(*taste);
                return 0;
            }
            break;
        }
        default: break;
    }
    return DefWindowProcW(hwnd(), nachricht, w, l);
}
