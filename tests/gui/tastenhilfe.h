#pragma once
// Scripts a capture in window tests. fangeTaste and fangeMaus queue the action
// for the next modal window (the capture window that Tastenfang shows): it
// presses a key or clicks a button with the events a desktop delivers, native
// scan code included. Keys are named by their X11 keycode (Linux evdev + 8);
// on Windows the helper sends the scan code that Windows reports instead.
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>

#include "capture/tastencode.h"
#include "platform/fenster.h"
#include "platform/qt/qtfensterkern.h"
#include "platform/skript_plattform.h"

// X11 keycodes of keys, named as on a German keyboard.
namespace x11taste {
inline constexpr quint32 Esc = 9;
inline constexpr quint32 Akut = 21;  // right of ß
inline constexpr quint32 Tab = 23;
inline constexpr quint32 Q = 24;
inline constexpr quint32 Z = 29;   // where a US keyboard has Y
inline constexpr quint32 P = 33;
inline constexpr quint32 Ue = 34;  // right of P
inline constexpr quint32 Enter = 36;
inline constexpr quint32 StrgLinks = 37;
inline constexpr quint32 A = 38;
inline constexpr quint32 K = 45;
inline constexpr quint32 Oe = 47;    // right of L
inline constexpr quint32 Zirkumflex = 49;  // left of 1: the game's console key
inline constexpr quint32 UmschaltLinks = 50;
inline constexpr quint32 Y = 52;   // where a US keyboard has Z
inline constexpr quint32 M = 58;
inline constexpr quint32 Komma = 59;
inline constexpr quint32 ZiffernblockStern = 63;
inline constexpr quint32 Leertaste = 65;
inline constexpr quint32 F1 = 67;
inline constexpr quint32 NumLock = 77;
inline constexpr quint32 Ziffernblock7 = 79;
inline constexpr quint32 Kleiner = 94;  // < > | beside the left Shift
inline constexpr quint32 ZiffernblockEnter = 104;
inline constexpr quint32 ZiffernblockSchraeg = 106;
inline constexpr quint32 Druck = 107;
inline constexpr quint32 AltGr = 108;
}  // namespace x11taste

// The native scan code that this desktop reports for the key.
inline quint32 nativerScancode(quint32 x11Tastencode) {
#ifdef _WIN32
    const std::uint16_t scancode = scancodeAusX11(x11Tastencode);
    if (scancode == 0x45) return 0x145;   // Num Lock comes extended
    if (scancode == 0xE11D) return 0x45;  // Pause does not
    return (scancode & 0xFF) | ((scancode & 0xFF00) == 0xE000 ? 0x100 : 0);
#else
    return x11Tastencode;
#endif
}

// A key event as the desktop delivers it: to the widget that has the focus,
// or to the window while it is not active.
inline void sendeTaste(Fenster& fenster, QEvent::Type art, quint32 x11Tastencode, Qt::Key taste,
                       const QString& text = {}, Qt::KeyboardModifiers modifikatoren = {}, bool wiederholt = false) {
    QKeyEvent ereignis(art, taste, modifikatoren, nativerScancode(x11Tastencode), 0, 0, text, wiederholt);
    QWidget& flaeche = qtFlaeche(fenster);
    QWidget* ziel = QApplication::focusWidget();
    QApplication::sendEvent(ziel && ziel->window() == &flaeche ? ziel : &flaeche, &ereignis);
}

// Key down and key up, the modifiers held throughout. A window that unloads at
// key down does not see the key up.
inline void tippe(Fenster& fenster, quint32 x11Tastencode, Qt::Key taste, const QString& text = {},
                  Qt::KeyboardModifiers modifikatoren = {}) {
    const Fensterwache wache = fenster.wache();
    sendeTaste(fenster, QEvent::KeyPress, x11Tastencode, taste, text, modifikatoren);
    if (wache && wache->kern().sichtbar())
        sendeTaste(fenster, QEvent::KeyRelease, x11Tastencode, taste, text, modifikatoren);
}

// A click in the middle of the client area, where the label lies, delivered
// through the window as the desktop delivers it.
inline void klicke(Fenster& fenster, Qt::MouseButton knopf, Qt::KeyboardModifiers modifikatoren = {}) {
    QWidget& flaeche = qtFlaeche(fenster);
    QTest::mouseClick(flaeche.windowHandle(), knopf, modifikatoren, flaeche.rect().center());
}

inline void fangeTaste(SkriptPlattform& plattform, quint32 x11Tastencode, Qt::Key taste, QString text = {},
                       Qt::KeyboardModifiers modifikatoren = {}) {
    plattform.beiModal([=](Fenster& fenster) { tippe(fenster, x11Tastencode, taste, text, modifikatoren); });
}

inline void fangeMaus(SkriptPlattform& plattform, Qt::MouseButton knopf, Qt::KeyboardModifiers modifikatoren = {}) {
    plattform.beiModal([=](Fenster& fenster) { klicke(fenster, knopf, modifikatoren); });
}
