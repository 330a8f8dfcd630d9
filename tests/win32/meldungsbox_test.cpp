// The Win32 message boxes, driven from a second thread as a player would
// answer them: their buttons speak the catalog's language, Esc answers No or Cancel.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/win32/win32_plattform.h"

// After the program's headers: it defines IDOK and IDYES as macros.
#include <windows.h>

namespace {

struct Box {
    HWND hwnd = nullptr;
    DWORD faden = 0;
};

BOOL CALLBACK findeBox(HWND hwnd, LPARAM l) {
    auto* box = reinterpret_cast<Box*>(l);
    wchar_t klasse[16] = {};
    GetClassNameW(hwnd, klasse, 16);
    if (std::wstring_view(klasse) == L"#32770" && IsWindowVisible(hwnd)) {
        box->hwnd = hwnd;
        return FALSE;
    }
    return TRUE;
}

std::wstring knopftext(HWND box, int id) {
    wchar_t text[64] = {};
    GetWindowTextW(GetDlgItem(box, id), text, 64);
    return text;
}

// What the second thread saw of the box, and whether Esc closed it.
struct Beobachtung {
    bool gefunden = false;
    std::wstring titel, ja, nein, abbrechen;
    bool escSchloss = false;
};

// Finds the thread's box within ten seconds, reads it and presses Esc; a box
// that Esc leaves open is answered by its first button, so that the test ends.
Beobachtung beantworteMitEsc(DWORD faden) {
    Beobachtung was;
    Box box;
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!box.hwnd && std::chrono::steady_clock::now() < ende) {
        EnumThreadWindows(faden, findeBox, reinterpret_cast<LPARAM>(&box));
        if (!box.hwnd) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!box.hwnd) return was;
    was.gefunden = true;
    // The box names its buttons in its first activation, on its own thread.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    wchar_t titel[128] = {};
    GetWindowTextW(box.hwnd, titel, 128);
    was.titel = titel;
    was.ja = knopftext(box.hwnd, IDYES);
    was.nein = knopftext(box.hwnd, IDNO);
    was.abbrechen = knopftext(box.hwnd, IDCANCEL);
    PostMessageW(box.hwnd, WM_KEYDOWN, VK_ESCAPE, 1 | (1 << 16));
    const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (IsWindow(box.hwnd) && std::chrono::steady_clock::now() < frist)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    was.escSchloss = !IsWindow(box.hwnd);
    if (!was.escSchloss) PostMessageW(box.hwnd, WM_COMMAND, IDYES, 0);
    return was;
}

struct Fall {
    const char* sprache;
    Knoepfe knoepfe;
    const wchar_t *ja, *nein, *abbrechen;
    int antwortAufEsc;
};

TEST(Win32Meldungsbox, KnoepfeSprechenDieSpracheDesCatalogsEscSagtNeinOderAbbrechen) {
    const Fall faelle[] = {
        {"de", Knoepfe::JaNein, L"&Ja", L"&Nein", L"", IDNO},
        {"en", Knoepfe::JaNein, L"&Yes", L"&No", L"", IDNO},
        {"de", Knoepfe::JaNeinAbbrechen, L"&Ja", L"&Nein", L"Abbrechen", IDCANCEL},
        {"en", Knoepfe::JaNeinAbbrechen, L"&Yes", L"&No", L"Cancel", IDCANCEL},
        {"de", Knoepfe::SpeichernVerwerfenAbbrechen, L"Speichern", L"Verwerfen", L"Abbrechen", IDCANCEL},
        {"en", Knoepfe::SpeichernVerwerfenAbbrechen, L"Save", L"Discard", L"Cancel", IDCANCEL},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.sprache) + " " + std::to_string(static_cast<int>(fall.knoepfe)));
        Win32Plattform plattform({});
        plattform.setzeSprache(fall.sprache);
        Beobachtung was;
        std::thread spieler([&was, faden = GetCurrentThreadId()] { was = beantworteMitEsc(faden); });
        const int antwort = plattform.melde({"Frage?", std::nullopt, Symbol::Frage, fall.knoepfe});
        spieler.join();
        ASSERT_TRUE(was.gefunden) << "no message box within ten seconds";
        EXPECT_EQ(was.titel, L"QuorvelRTCW") << "the program's title";
        EXPECT_EQ(was.ja, fall.ja);
        EXPECT_EQ(was.nein, fall.nein);
        EXPECT_EQ(was.abbrechen, fall.abbrechen);
        EXPECT_TRUE(was.escSchloss) << "Esc closes the box";
        EXPECT_EQ(antwort, fall.antwortAufEsc);
    }
}

TEST(Win32Meldungsbox, TitelUndTextInWindows1252) {
    Win32Plattform plattform({});
    Beobachtung was;
    std::thread spieler([&was, faden = GetCurrentThreadId()] { was = beantworteMitEsc(faden); });
    EXPECT_EQ(plattform.melde({"\xC4nderung", std::string("Gr\xFC\xDF" "e \x80"), Symbol::Information}), IDOK);
    spieler.join();
    ASSERT_TRUE(was.gefunden);
    EXPECT_EQ(was.titel, L"Gr\u00FC\u00DFe \u20AC");
    EXPECT_TRUE(was.escSchloss);
}

}  // namespace
