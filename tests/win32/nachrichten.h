#pragma once
// The tests' message loop: the thread's messages are handled, through the
// program's own dispatch, until a condition holds or its time is up.
#include <windows.h>

#include <chrono>
#include <functional>

#include "platform/win32/win32fensterkern.h"

inline bool pumpeBis(const std::function<bool()>& bedingung,
                     std::chrono::milliseconds frist = std::chrono::seconds(10)) {
    const auto ende = std::chrono::steady_clock::now() + frist;
    while (!bedingung()) {
        if (std::chrono::steady_clock::now() > ende) return false;
        MSG nachricht;
        while (PeekMessageW(&nachricht, nullptr, 0, 0, PM_REMOVE)) verarbeiteNachricht(nachricht);
        if (!bedingung()) MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    return true;
}

// A key pressed on the control, as the system posts it: the scan code in lParam.
inline void drueckeTaste(HWND control, WPARAM taste) {
    const auto scancode = static_cast<LPARAM>(MapVirtualKeyW(static_cast<UINT>(taste), MAPVK_VK_TO_VSC));
    PostMessageW(control, WM_KEYDOWN, taste, 1 | (scancode << 16));
    PostMessageW(control, WM_KEYUP, taste, 1 | (scancode << 16) | (LPARAM(1) << 30) | (LPARAM(1) << 31));
}
