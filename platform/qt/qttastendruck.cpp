/*
 * Turns Qt key and mouse events into the program's Tastendruck and Mausereignis. A key becomes its
 * Windows virtual-key code on a German layout, plus the first character of its text. For keys from
 * Key_Space up to below Key_Escape, Qt's key value is also taken as a symbol. Qt's dead keys are
 * flagged instead.
 */
#include "platform/qt/qttastendruck.h"

#include <optional>

namespace {

// Windows' virtual-key code of a Qt key, as a German layout gives it.
std::optional<int> ausQtTaste(int taste, bool ziffernblock) {
    // Letters share their code with Qt's key value, the upper-case ASCII letter, e.g. Key_Q gives
    // 81; top-row digits likewise.
    if (taste >= Qt::Key_A && taste <= Qt::Key_Z) return taste;
    // Keypad digits start at 96, so keypad 5 gives 101.
    if (taste >= Qt::Key_0 && taste <= Qt::Key_9) return ziffernblock ? 96 + (taste - Qt::Key_0) : taste;
    // Function keys count from 112, so F5 gives 116.
    if (taste >= Qt::Key_F1 && taste <= Qt::Key_F24) return 112 + (taste - Qt::Key_F1);
    switch (taste) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return 9;
        case Qt::Key_Clear: return 12;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt:
        case Qt::Key_AltGr: return 18;
        case Qt::Key_Pause: return 19;
        case Qt::Key_CapsLock: return 20;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Space: return 32;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_End: return 35;
        case Qt::Key_Home: return 36;
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        case Qt::Key_Print:
        case Qt::Key_SysReq: return 44;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return 46;
        case Qt::Key_Meta: return 91;
        case Qt::Key_Menu: return 93;
        // Off the keypad, * and + share the plus key, so both give 187.
        case Qt::Key_Asterisk: return ziffernblock ? 106 : 187;
        case Qt::Key_Plus: return ziffernblock ? 107 : 187;
        case Qt::Key_Minus: return ziffernblock ? 109 : 189;
        case Qt::Key_Comma: return ziffernblock ? 110 : 188;
        // The keypad's decimal key gives 110 whether Qt reports a comma or a period.
        case Qt::Key_Period: return ziffernblock ? 110 : 190;
        // Off the keypad, / lies on the 7 key, so it takes that digit's code, 55.
        case Qt::Key_Slash: return ziffernblock ? 111 : 55;
        case Qt::Key_NumLock: return 144;
        case Qt::Key_ScrollLock: return 145;
        case Qt::Key_VolumeMute: return 173;
        case Qt::Key_VolumeDown: return 174;
        case Qt::Key_VolumeUp: return 175;
        case Qt::Key_MediaNext: return 176;
        case Qt::Key_MediaPrevious: return 177;
        case Qt::Key_MediaStop: return 178;
        case Qt::Key_MediaPlay:
        case Qt::Key_MediaTogglePlayPause: return 179;
        case Qt::Key_Udiaeresis: return 186;
        case Qt::Key_NumberSign: return 191;
        case Qt::Key_Odiaeresis: return 192;
        case Qt::Key_ssharp: return 219;
        case Qt::Key_AsciiCircum:
        case Qt::Key_Dead_Circumflex: return 220;
        case Qt::Key_acute:
        case Qt::Key_Dead_Acute: return 221;
        case Qt::Key_Adiaeresis: return 222;
        case Qt::Key_Less:
        case Qt::Key_Greater:
        // <, > and | share one key, so all three give 226.
        case Qt::Key_Bar: return 226;
        // Keys without a code give nullopt, which qtTastendruck turns into 0.
        default: return std::nullopt;
    }
}

}  // namespace

Tastendruck qtTastendruck(const QKeyEvent& ereignis) {
    const int taste = ereignis.key();
    const Qt::KeyboardModifiers mods = ereignis.modifiers();
    Tastendruck druck;
    // Anything but a press, such as a release, counts as up.
    druck.runter = ereignis.type() == QEvent::KeyPress;
    druck.nativerScancode = ereignis.nativeScanCode();
    druck.ziffernblock = mods.testFlag(Qt::KeypadModifier);
    // Qt's keypad modifier selects the keypad codes for digits and operators.
    druck.code = ausQtTaste(taste, druck.ziffernblock).value_or(0);
    // Qt gives Shift+Tab no text.
    if (taste == Qt::Key_Tab || taste == Qt::Key_Backtab)
        druck.zeichen = U'\t';
    else if (!ereignis.text().isEmpty())
        druck.zeichen = ereignis.text().front().unicode();
    // Qt names a character key by its character (a letter in upper case), a dead key by a key of its own.
    if (taste >= Qt::Key_Dead_Grave && taste <= Qt::Key_Dead_Longsolidusoverlay)
        druck.totetaste = true;
    else if (taste >= Qt::Key_Space && taste < Qt::Key_Escape)
        druck.symbol = static_cast<char32_t>(taste);
    druck.umschalt = mods.testFlag(Qt::ShiftModifier);
    // AltGr is Ctrl+Alt on Windows; X11 desktops report it as a modifier of its own.
    druck.strg = mods.testFlag(Qt::ControlModifier) || mods.testFlag(Qt::GroupSwitchModifier);
    druck.alt = mods.testFlag(Qt::AltModifier) || mods.testFlag(Qt::GroupSwitchModifier);
    // Set for the presses Qt repeats while a key is held.
    druck.wiederholt = ereignis.isAutoRepeat();
    return druck;
}

// Buttons 1 to 5 are left, right, middle, back and forward; any other button gives a default
// Mausereignis.
Mausereignis qtMausknopf(Qt::MouseButton knopf) {
    switch (knopf) {
        case Qt::LeftButton: return {1, 0};
        case Qt::RightButton: return {2, 0};
        case Qt::MiddleButton: return {3, 0};
        case Qt::BackButton: return {4, 0};
        case Qt::ForwardButton: return {5, 0};
        default: return {};
    }
}
