/*
 * Reads the desktop keyboard. With QUORVEL_X11 and an X11 connection, it walks the keycodes of the
 * active XKB group and reads the layout from the root window's rules property. Otherwise the key
 * list stays empty and the layout falls back to the system locale's name.
 */
#include "platform/qt/qttastatur.h"

#include <QLocale>
#include <QGuiApplication>
#include <QStringList>
#include <string_view>

#ifdef QUORVEL_X11
#include <QtGui/qguiapplication_platform.h>
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <xkbcommon/xkbcommon.h>
#endif

namespace {

#ifdef QUORVEL_X11
// The layout of the active group from the root window's _XKB_RULES_NAMES
// (rules, model, layouts, variants, options, each ended by NUL); empty when
// the server keeps none.
std::string xkbLayout(Display* anzeige) {
    // True asks only for an atom that already exists, so a server that never set the property
    // gives None.
    const Atom regeln = XInternAtom(anzeige, "_XKB_RULES_NAMES", True);
    if (regeln == None) return {};
    Atom typ = None;
    int format = 0;
    unsigned long anzahl = 0;
    unsigned long rest = 0;
    unsigned char* daten = nullptr;
    // The length counts 32-bit units, so at most 4096 bytes are read; a failed read or missing
    // data gives an empty layout.
    if (XGetWindowProperty(anzeige, DefaultRootWindow(anzeige), regeln, 0, 1024, False, XA_STRING, &typ, &format,
                           &anzahl, &rest, &daten) != Success || !daten)
        return {};
    QList<QByteArray> teile = QByteArray(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(anzahl)).split('\0');
    XFree(daten);
    // Layouts and variants are the third and fourth parts; with fewer parts there is no layout.
    if (teile.size() < 4) return {};
    XkbStateRec zustand{};
    const int gruppe = XkbGetState(anzeige, XkbUseCoreKbd, &zustand) == Success ? zustand.group : 0;
    const QList<QByteArray> layouts = teile[2].split(',');
    const QList<QByteArray> varianten = teile[3].split(',');
    // A group past the listed layouts, or an empty entry, gives no layout.
    if (gruppe >= layouts.size() || layouts[gruppe].isEmpty()) return {};
    QByteArray layout = layouts[gruppe];
    // Layouts and variants pair by position, e.g. layouts "de,us" with variants "nodeadkeys," give
    // "de(nodeadkeys)" in group 0 and "us" in group 1.
    if (gruppe < varianten.size() && !varianten[gruppe].isEmpty()) layout += '(' + varianten[gruppe] + ')';
    return layout.toStdString();
}
#endif

}  // namespace

std::vector<Desktopzeichen> desktopTastenzeichen() {
    std::vector<Desktopzeichen> zeichen;
#ifdef QUORVEL_X11
    // Without an application, or on a platform without the X11 interface, there is no display and
    // the list stays empty.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* anzeige = x11 ? x11->display() : nullptr;
    if (!anzeige) return zeichen;
    XkbStateRec zustand{};
    const unsigned gruppe = XkbGetState(anzeige, XkbUseCoreKbd, &zustand) == Success ? zustand.group : 0;
    int erster = 0, letzter = 0;
    XDisplayKeycodes(anzeige, &erster, &letzter);
    for (int code = erster; code <= letzter; ++code) {
        // Shift level 0 of the active group, the key's unshifted symbol; keycodes without a symbol
        // are skipped.
        const KeySym symbol = XkbKeycodeToKeysym(anzeige, static_cast<KeyCode>(code), gruppe, 0);
        if (symbol == NoSymbol) continue;
        Desktopzeichen z;
        z.x11Tastencode = static_cast<std::uint32_t>(code);
        char name[64] = {};
        xkb_keysym_get_name(static_cast<xkb_keysym_t>(symbol), name, sizeof name);
        // A dead key is recognised by its keysym name and gets no character; for other keys,
        // xkb_keysym_to_utf32 gives 0 when the symbol has no Unicode character.
        z.tot = std::string_view(name).starts_with("dead_");
        if (!z.tot) z.zeichen = xkb_keysym_to_utf32(static_cast<xkb_keysym_t>(symbol));
        zeichen.push_back(z);
    }
#endif
    return zeichen;
}

std::string desktopTastaturlayout() {
#ifdef QUORVEL_X11
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        if (Display* anzeige = x11->display())
            if (std::string layout = xkbLayout(anzeige); !layout.empty()) return layout;
#endif
    // Wayland gives a client no way to ask; the session's language is the best guess.
    return QLocale::system().name().toStdString();
}
