#pragma once
// A key message of a window that takes every key itself, as a Tastendruck.
#include <windows.h>

#include <vector>

#include "platform/desktoptastatur.h"
#include "platform/tastendruck.h"

// From WM_KEYDOWN, WM_SYSKEYDOWN, WM_KEYUP or WM_SYSKEYUP as the window gets
// it: the scan code and the extended flag from lParam, what the keystroke
// types from the character message that TranslateMessage put in the queue
// for it, the key's character from `zeichen` (the active layout's).
Tastendruck win32Tastendruck(HWND fenster, UINT nachricht, WPARAM w, LPARAM l,
                             const std::vector<Desktopzeichen>& zeichen);

// The button and the wheel of WM_LBUTTONUP to WM_XBUTTONUP and WM_MOUSEWHEEL.
Mausereignis win32Mausereignis(UINT nachricht, WPARAM w);
