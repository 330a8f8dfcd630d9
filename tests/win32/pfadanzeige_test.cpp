// The Win32 desktop's path label: a static control that leaves out the middle
// of a path too long for it, while its text stays the whole path.
#include <gtest/gtest.h>

#include <string>

#include "platform/fenster.h"
#include "platform/win32/win32_plattform.h"
#include "platform/win32/win32fensterkern.h"

// After the program's headers: it defines IDOK and IDYES as macros.
#include <windows.h>

namespace {

class Pfadfenster : public Fenster {
public:
    explicit Pfadfenster(Plattform& plattform) : Fenster(plattform, {}) {
        setzeClientgroesse(3000, 1500);
        pfad = &pfadanzeige("", {120, 120, 1500, 255});
    }
    Beschriftung* pfad;
};

TEST(Win32Pfadanzeige, KuerztInDerMitteUndBehaeltDenGanzenText) {
    Win32Plattform plattform{{}};
    Pfadfenster f(plattform);
    const std::string lang = "C:\\Programme\\Return to Castle Wolfenstein\\M\xE4in\\";
    f.pfad->setzeText(lang);
    EXPECT_EQ(f.pfad->text(), lang);
    HWND label = win32Element(*f.pfad);
    wchar_t klasse[16] = {};
    GetClassNameW(label, klasse, 16);
    EXPECT_EQ(std::wstring(klasse), L"Static");
    const LONG stil = GetWindowLongW(label, GWL_STYLE);
    EXPECT_EQ(stil & SS_ELLIPSISMASK, SS_PATHELLIPSIS) << "the system leaves out the path's middle";
    EXPECT_TRUE(stil & SS_NOPREFIX) << "an ampersand of a path is no access key";
}

}  // namespace
