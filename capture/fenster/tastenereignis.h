#pragma once
// What the capture steps need to know of Qt's key and mouse events.
#include <QKeyEvent>

#include "capture/fangschritte.h"

// The German layout's virtual-key code of the physical key, from the native
// scan code; from the Qt key only where the desktop reports no usable scan code.
int tastencode(const QKeyEvent& ereignis);

// The key of the event: its scan code, its code, and the symbol the desktop's
// layout puts on it.
Fangtaste fangtaste(const QKeyEvent& ereignis);

// Shift 1, Ctrl 2, Alt 4 of the modifiers that the event reports as held;
// AltGr counts as Ctrl and Alt, as on Windows.
int modifikatormaske(Qt::KeyboardModifiers modifikatoren);

// Whether a key down is the main or the keypad Enter.
Entertaste entertaste(const QKeyEvent& ereignis);

// The character code of a key press: 9 for Tab, else the first character of
// its text, 0 for none.
int zeichencode(const QKeyEvent& ereignis);

// The button as the mouse-up step counts it: 1 left, 2 right, 4 middle, 8 back, 16 forward.
int mausknopf(Qt::MouseButton knopf);
