// The Win32 desktop's watch of a file: a change notification of its folder
// (names, sizes, times of writing) waited for on a thread of its own, which
// posts a message to the window; the window's kern hands it to the window on
// its thread. Windows names no file, so the window is told only that the
// folder changed.
#include <windows.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/win32/win32fensterkern.h"
#include "platform/dateiwache.h"

namespace {

UINT geaendertNachricht() {
    static const UINT nachricht = RegisterWindowMessageW(L"QuorvelRTCW.Dateiwache.geaendert");
    return nachricht;
}

constexpr DWORD kAenderungen = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME |
                               FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE;


class Win32Dateiwache : public Dateiwache {
public:
    Win32Dateiwache(Win32Fensterkern& fenster, std::function<void(bool datei)> geaendert);
    ~Win32Dateiwache() override;
    void beobachte(const std::filesystem::path& datei) override;

private:
    void halte();

    Win32Fensterkern& fenster_;
    std::function<void(bool)> geaendert_;
    const WPARAM nummer_;
    int empfaenger_;
    std::filesystem::path ordner_;
    HANDLE halt_;  // set: the thread ends
    std::thread faden_;
    std::atomic<bool> wacht_ = false;     // the thread waits for changes
    std::atomic<bool> gemeldet_ = false;  // a change is posted and not yet handled
};

}  // namespace

Win32Dateiwache::Win32Dateiwache(Win32Fensterkern& fenster, std::function<void(bool datei)> geaendert)
    : fenster_(fenster), geaendert_(std::move(geaendert)), nummer_(Win32Fensterkern::neueNachrichtennummer()),
      halt_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    empfaenger_ = fenster_.empfange([this](UINT nachricht, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (nachricht != geaendertNachricht() || w != nummer_) return std::nullopt;
        gemeldet_ = false;
        geaendert_(false);
        return 0;
    });
}

Win32Dateiwache::~Win32Dateiwache() {
    halte();
    CloseHandle(halt_);
    fenster_.vergiss(empfaenger_);
}

void Win32Dateiwache::halte() {
    if (!faden_.joinable()) return;
    SetEvent(halt_);
    faden_.join();
    ResetEvent(halt_);
}

void Win32Dateiwache::beobachte(const std::filesystem::path& datei) {
    const std::filesystem::path ordner = datei.parent_path();
    if (wacht_ && ordner == ordner_) return;
    halte();
    ordner_ = ordner;
    HANDLE aenderung = FindFirstChangeNotificationW(ordner.c_str(), FALSE, kAenderungen);
    // A folder that is not there is watched by the next call.
    if (aenderung == INVALID_HANDLE_VALUE) return;
    wacht_ = true;
    faden_ = std::thread([this, aenderung, hwnd = fenster_.hwnd()] {
        const HANDLE warten[] = {halt_, aenderung};
        while (WaitForMultipleObjects(2, warten, FALSE, INFINITE) == WAIT_OBJECT_0 + 1) {
            // One message at a time: a burst of changes is one look at the folder.
            if (!gemeldet_.exchange(true)) PostMessageW(hwnd, geaendertNachricht(), nummer_, 0);
            if (!FindNextChangeNotification(aenderung)) break;
        }
        FindCloseChangeNotification(aenderung);
        wacht_ = false;
    });
}

std::unique_ptr<Dateiwache> Win32Fensterkern::neueDateiwache(std::function<void(bool datei)> geaendert) {
    return std::make_unique<Win32Dateiwache>(*this, std::move(geaendert));
}
