#include "platform/win32/win32_plattform.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/fenster.h"
#include "platform/win32/win32fensterkern.h"
#include "platform/win32/win32meldungsbox.h"
#include "platform/win32/win32tastatur.h"

namespace {

// The visible, enabled top-level windows of this thread other than the
// modal one and those it owns, disabled until it unloads.
class Sperre {
public:
    explicit Sperre(HWND modal) : modal_(modal) {
        EnumThreadWindows(GetCurrentThreadId(), &Sperre::pruefe, reinterpret_cast<LPARAM>(this));
        for (HWND fenster : gesperrt_) EnableWindow(fenster, FALSE);
    }
    ~Sperre() { gibFrei(); }
    void gibFrei() {
        for (HWND fenster : gesperrt_)
            if (IsWindow(fenster)) EnableWindow(fenster, TRUE);
        gesperrt_.clear();
    }

private:
    static BOOL CALLBACK pruefe(HWND fenster, LPARAM sperre) {
        auto* selbst = reinterpret_cast<Sperre*>(sperre);
        if (fenster != selbst->modal_ && GetWindow(fenster, GW_OWNER) != selbst->modal_ && IsWindowVisible(fenster) &&
            IsWindowEnabled(fenster))
            selbst->gesperrt_.push_back(fenster);
        return TRUE;
    }
    HWND modal_;
    std::vector<HWND> gesperrt_;
};

}  // namespace

int Win32Plattform::melde(const Meldung& meldung) { return zeigeMeldungsbox(meldung, werte_.titel, sprache_); }

std::unique_ptr<Fensterkern> Win32Plattform::fensterkern(Fenster& fenster) {
    return std::make_unique<Win32Fensterkern>(fenster);
}

void Win32Plattform::zeigeModal(Fenster& fenster) {
    HWND vorher = GetActiveWindow();
    HWND hwnd = win32Fenster(fenster);
    const Fensterwache wache = fenster.wache();
    Sperre sperre(hwnd);
    bool entladen = false;
    // The other windows are enabled again before the modal one hides, so
    // that the activation goes back to them and not to another program.
    const int verbindung = fenster.beiEntladen([&] {
        entladen = true;
        sperre.gibFrei();
    });
    zeigeNichtmodal(fenster);
    MSG nachricht;
    while (!entladen && wache) {
        const BOOL ergebnis = GetMessageW(&nachricht, nullptr, 0, 0);
        if (ergebnis <= 0) {
            // WM_QUIT belongs to the outer loop.
            if (ergebnis == 0) PostQuitMessage(static_cast<int>(nachricht.wParam));
            break;
        }
        verarbeiteNachricht(nachricht);
    }
    if (wache) fenster.trenne(verbindung);
    sperre.gibFrei();
    if (vorher && IsWindow(vorher)) SetForegroundWindow(vorher);
}

void Win32Plattform::zeigeNichtmodal(Fenster& fenster) {
    HWND hwnd = win32Fenster(fenster);
    if (IsIconic(hwnd)) ShowWindow(hwnd, SW_RESTORE);
    fenster.kern().zeige();
    SetForegroundWindow(hwnd);
}

void Win32Plattform::entlade(Fenster& fenster) { fenster.kern().schliesse(); }

int Win32Plattform::laufe() {
    MSG nachricht;
    BOOL ergebnis;
    while ((ergebnis = GetMessageW(&nachricht, nullptr, 0, 0)) > 0) verarbeiteNachricht(nachricht);
    return ergebnis == 0 ? static_cast<int>(nachricht.wParam) : EXIT_FAILURE;
}

void Win32Plattform::beenden() {
    std::fflush(nullptr);
    ExitProcess(EXIT_SUCCESS);
}

std::string Win32Plattform::tastaturlayout() const {
    // The layout's identifier names the keyboard itself ("00000407" German,
    // "00000409" US), where the input language may differ.
    wchar_t kennung[KL_NAMELENGTH] = {};
    if (!GetKeyboardLayoutNameW(kennung)) return {};
    return {kennung, kennung + wcslen(kennung)};  // hexadecimal digits
}

std::vector<Desktopzeichen> Win32Plattform::tastenzeichen() const { return win32Tastenzeichen(); }
