#pragma once
// What the capture steps need to know of the window's key and mouse events.
#include "capture/fangschritte.h"
#include "platform/tastendruck.h"

// The key of the event: its scan code, the German layout's virtual-key code
// (from the scan code; from the desktop's code only where it reports no usable
// scan code), and the symbol the desktop's layout puts on it.
Fangtaste fangtaste(const Tastendruck& druck);

// Shift 1, Ctrl 2, Alt 4 of the modifiers that the event reports as held.
int modifikatormaske(const Tastendruck& druck);

// Whether a key down is the main or the keypad Enter.
Entertaste entertaste(const Tastendruck& druck);

// The button as the mouse-up step counts it: 1 left, 2 right, 4 middle, 8 back, 16 forward.
int mausknopf(const Mausereignis& ereignis);
