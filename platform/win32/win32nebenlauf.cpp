// The Win32 desktop's Nebenlauf of a window: the work on a thread of its
// own, which then posts a message to the window; the window's kern runs what
// follows on the window's thread, and drops it once the window is gone.
#include <windows.h>

#include <atomic>
#include <functional>
#include <map>
#include <thread>

#include "platform/win32/win32fensterkern.h"

namespace {

UINT fertigNachricht() {
    static const UINT nachricht = RegisterWindowMessageW(L"QuorvelRTCW.Nebenlauf.fertig");
    return nachricht;
}


class Win32Nebenlauf : public Nebenlauf {
public:
    explicit Win32Nebenlauf(Win32Fensterkern& fenster);
    ~Win32Nebenlauf() override;
    void starte(std::function<void()> arbeit, std::function<void()> danach) override;

private:
    Win32Fensterkern& fenster_;
    std::map<WPARAM, std::function<void()>> danach_;  // by the number of the work
    int empfaenger_;
};

}  // namespace

Win32Nebenlauf::Win32Nebenlauf(Win32Fensterkern& fenster) : fenster_(fenster) {
    empfaenger_ = fenster_.empfange([this](UINT nachricht, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (nachricht != fertigNachricht()) return std::nullopt;
        const auto eintrag = danach_.find(w);
        if (eintrag == danach_.end()) return 0;
        const std::function<void()> danach = std::move(eintrag->second);
        danach_.erase(eintrag);
        danach();
        return 0;
    });
}

Win32Nebenlauf::~Win32Nebenlauf() { fenster_.vergiss(empfaenger_); }

void Win32Nebenlauf::starte(std::function<void()> arbeit, std::function<void()> danach) {
    const WPARAM nummer = Win32Fensterkern::neueNachrichtennummer();
    danach_[nummer] = std::move(danach);
    std::thread([arbeit = std::move(arbeit), hwnd = fenster_.hwnd(), nummer] {
        arbeit();
        PostMessageW(hwnd, fertigNachricht(), nummer, 0);
    }).detach();
}

Nebenlauf& Win32Fensterkern::nebenlauf() {
    if (!lauf_) lauf_ = std::make_unique<Win32Nebenlauf>(*this);
    return *lauf_;
}
