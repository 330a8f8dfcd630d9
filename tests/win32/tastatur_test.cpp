// The desktop's keyboard layout under Wine, whose keys' characters come from
// the X server's keyboard map (Xvfb's own: US English); the layout's
// identifier Wine takes from the locale (Russian in this run).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "capture/tastencode.h"
#include "platform/win32/win32_plattform.h"

namespace {

TEST(Win32Tastatur, LayoutUndZeichenDerTastenAusDemAktivenLayout) {
    Win32Plattform plattform({});
    const std::string layout = plattform.tastaturlayout();
    EXPECT_EQ(layout.size(), 8u) << layout;
    EXPECT_EQ(layout.find_first_not_of("0123456789ABCDEFabcdef"), std::string::npos) << layout;
    const auto zeichen = plattform.tastenzeichen();
    struct Fall {
        std::uint16_t scancode;
        char32_t zeichen;
    };
    // Named by the physical key: the key right of T types y on a US layout.
    for (const Fall fall : {Fall{0x10, U'q'}, Fall{0x15, U'y'}, Fall{0x1E, U'a'}, Fall{0x02, U'1'}, Fall{0x1A, U'['}}) {
        SCOPED_TRACE(fall.scancode);
        const auto taste = std::find_if(zeichen.begin(), zeichen.end(),
                                        [&](const Desktopzeichen& z) { return scancodeAusX11(z.x11Tastencode) == fall.scancode; });
        ASSERT_NE(taste, zeichen.end());
        EXPECT_FALSE(taste->tot);
        EXPECT_EQ(taste->zeichen, fall.zeichen);
    }
}

}  // namespace
