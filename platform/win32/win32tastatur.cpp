#include "platform/win32/win32tastatur.h"

#include <windows.h>

std::vector<Desktopzeichen> win32Tastenzeichen() {
    // The typing block's keys (scan codes 1 to 83 and the 102nd key), which
    // Desktopzeichen names as X11 does: its scan code + 8 there.
    std::vector<Desktopzeichen> zeichen;
    HKL layout = GetKeyboardLayout(0);
    const BYTE ohneUmschalter[256] = {};
    for (UINT scancode = 1; scancode <= 0x56; ++scancode) {
        if (scancode > 0x53 && scancode != 0x56) continue;
        const UINT code = MapVirtualKeyExW(scancode, MAPVK_VSC_TO_VK, layout);
        if (!code) continue;
        wchar_t puffer[8] = {};
        const int anzahl = ToUnicodeEx(code, scancode, ohneUmschalter, puffer, 8, 0, layout);
        Desktopzeichen z;
        z.x11Tastencode = scancode + 8;
        z.tot = anzahl < 0;
        if (anzahl == 1) z.zeichen = puffer[0];
        // A dead key waits for the next one: the space ends it.
        if (z.tot) ToUnicodeEx(VK_SPACE, MapVirtualKeyExW(VK_SPACE, MAPVK_VK_TO_VSC, layout), ohneUmschalter, puffer, 8, 0, layout);
        zeichen.push_back(z);
    }
    return zeichen;
}
