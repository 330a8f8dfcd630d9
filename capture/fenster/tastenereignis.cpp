/*
 * Turns the capture window's platform key and mouse events into the plain values the capture steps
 * take: the key with its German-layout code, the modifier mask, which Enter key it is, and the
 * mouse-up button number. The virtual-key code prefers the translation of the scan code over the
 * desktop's own code.
 */
#include "capture/fenster/tastenereignis.h"

#include "capture/tastencode.h"

namespace {

constexpr int kCodeEnter = 13;

// With Num Lock on, the keypad's digit keys report digits (96 to 105) and the
// decimal key its own code (110); with it off (or Shift held) they report
// cursor and editing keys.
bool zifferntasteAn(int code) { return (code >= 96 && code <= 105) || code == 110; }

// Num Lock is judged from the desktop's own code. For scan code 0x47, desktop code 103 gives 103,
// and desktop code 36 gives 36. A scan code of 0, or one with no German-layout code, falls back to
// the desktop's code.
int tastencode(const Tastendruck& druck) {
    if (const std::uint16_t scancode = scancodeNativ(druck.nativerScancode))
        if (const auto code = virtuellerTastencode(scancode, zifferntasteAn(druck.code))) return *code;
    return druck.code;
}

Tastensymbol tastensymbol(const Tastendruck& druck) {
    // A dead key wins over any reported symbol. With neither, the result is the empty Keins
    // symbol.
    if (druck.totetaste) return Tastensymbol::tot();
    if (druck.symbol) return Tastensymbol::aus(druck.symbol);
    return {};
}

}  // namespace

Fangtaste fangtaste(const Tastendruck& druck) {
    return {scancodeNativ(druck.nativerScancode), tastencode(druck), tastensymbol(druck)};
}

int modifikatormaske(const Tastendruck& druck) {
    return (druck.umschalt ? kMaskeUmschalt : 0) | (druck.strg ? kMaskeStrg : 0) | (druck.alt ? kMaskeAlt : 0);
}

Entertaste entertaste(const Tastendruck& druck) {
    const std::uint16_t scancode = scancodeNativ(druck.nativerScancode);
    // The keypad test must come first, because the main-Enter test also matches code 13. The
    // keypad flag tells the keypad Enter apart even when the desktop reports no scan code.
    if (scancode == kScancodeKeypadEnter || (druck.code == kCodeEnter && druck.ziffernblock))
        return Entertaste::Ziffernblock;
    if (scancode == kScancodeEnter || druck.code == kCodeEnter) return Entertaste::Haupt;
    return Entertaste::Keine;
}

// Window button numbers outside 1 to 5 give 0.
int mausknopf(const Mausereignis& ereignis) {
    switch (ereignis.knopf) {
        case 1: return kKnopfLinks;
        case 2: return kKnopfRechts;
        case 3: return kKnopfMitte;
        case 4: return kKnopfZurueck;
        case 5: return kKnopfVor;
        default: return 0;
    }
}
