// The Win32 desktop's timer of a window: SetTimer on the window, its
// WM_TIMER taken by the window's kern.
#include <windows.h>

#include <atomic>
#include <functional>

#include "platform/win32/win32fensterkern.h"
#include "platform/zeitgeber.h"

namespace {

// Timer identifiers of the program's own, never those of the dialog manager's controls.
UINT_PTR neueId() {
    // The first id handed out is 0x5101; the atomic keeps ids distinct even when timers are made
    // on several threads.
    static std::atomic<UINT_PTR> naechste{0x5100};
    return ++naechste;
}


class Win32Zeitgeber : public Zeitgeber {
public:
    Win32Zeitgeber(Win32Fensterkern& fenster, std::function<void()> handlung);
    ~Win32Zeitgeber() override;
    void starte(int ms, bool einmal) override;
    void halte() override;
    bool laeuft() const override { return laeuft_; }

private:
    Win32Fensterkern& fenster_;
    std::function<void()> handlung_;
    const UINT_PTR id_;
    int empfaenger_;
    bool einmal_ = true;
    bool laeuft_ = false;
};

}  // namespace

Win32Zeitgeber::Win32Zeitgeber(Win32Fensterkern& fenster, std::function<void()> handlung)
    : fenster_(fenster), handlung_(std::move(handlung)), id_(neueId()) {
    // The receiver answers only WM_TIMER with this timer's id, and returns nullopt for every other
    // message.
    empfaenger_ = fenster_.empfange([this](UINT nachricht, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (nachricht != WM_TIMER || w != id_) return std::nullopt;
        // A one-shot timer is stopped before the handler runs, so the handler can start it again
        // without that being undone.
        if (einmal_) halte();
        handlung_();
        return 0;
    });
}

Win32Zeitgeber::~Win32Zeitgeber() {
    halte();
    // The timer is killed before its receiver is dropped.
    fenster_.vergiss(empfaenger_);
}

void Win32Zeitgeber::starte(int ms, bool einmal) {
    einmal_ = einmal;
    // Without a window, or if SetTimer fails, the timer counts as not running; starting again with
    // the same id resets the running timer.
    laeuft_ = fenster_.hwnd() && SetTimer(fenster_.hwnd(), id_, static_cast<UINT>(ms), nullptr);
}

void Win32Zeitgeber::halte() {
    if (laeuft_ && fenster_.hwnd()) KillTimer(fenster_.hwnd(), id_);
    laeuft_ = false;
}

std::unique_ptr<Zeitgeber> Win32Fensterkern::neuerZeitgeber(std::function<void()> handlung) {
    return std::make_unique<Win32Zeitgeber>(*this, std::move(handlung));
}
