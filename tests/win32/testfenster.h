#pragma once
// The fixture of a test window on the Win32 desktop: made, shown modeless,
// and deleted at the end of the test if it is still there.
#include <gtest/gtest.h>

#include <utility>

#include "nachrichten.h"
#include "platform/fenster.h"
#include "platform/win32/win32_plattform.h"
#include "platform/win32/win32fensterkern.h"

template <class F>
class Win32Testfenster : public ::testing::Test {
protected:
    void TearDown() override { delete wache.get(); }

    template <class... Argumente>
    F& oeffne(Argumente&&... argumente) {
        auto* fenster = new F(plattform, std::forward<Argumente>(argumente)...);
        wache = fenster->wache();
        return *fenster;
    }

    // A new window, shown: it is active once its control `erstes` has the focus.
    template <class Element>
    F& gezeigtMit(Element* F::*erstes) {
        F& fenster = oeffne();
        plattform.zeigeNichtmodal(fenster);
        EXPECT_TRUE(pumpeBis([&] { return GetFocus() == win32Element(*(fenster.*erstes)); }))
            << "the window is active, the first control of its focus order focused";
        return fenster;
    }

    Win32Plattform plattform{{}};
    Fensterwache wache;
};
