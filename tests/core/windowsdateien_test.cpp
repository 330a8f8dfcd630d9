// The core's files on Windows: paths with a drive letter and backslashes,
// names in Windows-1252 opened through their wide-character form, a file that
// another program holds open and a read-only file. Under Wine the tests run
// with another ANSI code page than Windows-1252, so a file opened through its
// narrow name would get a different name than the one the test looks for.
#ifdef _WIN32
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

#include "programm/einstellungen.h"
#include "spiel/laufendeprogramme.h"
#include "spiel/spielordner.h"
#include "core/scripthilfe.h"
#include "editor/editordateien.h"
#include "scripts/anhangschreiben.h"

// After the program's headers: its box answers are named as Windows' are.
#include <windows.h>

namespace {

namespace fs = std::filesystem;

// A handle of another program that shares the file with nobody, as an editor
// or the running game may hold it.
class Gehalten {
public:
    explicit Gehalten(const std::string& pfad)
        : handle_(CreateFileW(nativerPfad(pfad).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~Gehalten() { loslassen(); }
    Gehalten(const Gehalten&) = delete;
    Gehalten& operator=(const Gehalten&) = delete;

    bool haelt() const { return handle_ != INVALID_HANDLE_VALUE; }
    void loslassen() {
        if (haelt()) CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
};

bool schreibgeschuetzt(const std::string& pfad) {
    const DWORD attribute = GetFileAttributesW(nativerPfad(pfad).c_str());
    return attribute != INVALID_FILE_ATTRIBUTES && (attribute & FILE_ATTRIBUTE_READONLY);
}

// The wide-character names in a folder, as Windows lists them.
std::vector<std::wstring> namen(const fs::path& ordner) {
    std::vector<std::wstring> liste;
    for (const auto& eintrag : fs::directory_iterator(ordner)) liste.push_back(eintrag.path().filename().wstring());
    std::sort(liste.begin(), liste.end());
    return liste;
}

// No game runs while the editor saves.
const Programmliste kKeinSpiel = [] { return std::vector<std::string>{}; };

bool mitLaufwerk(const std::string& pfad) {
    return pfad.size() > 3 && std::isalpha(static_cast<unsigned char>(pfad[0])) && pfad[1] == ':' &&
           pfad[2] == '\\' && pfad.find('/') == std::string::npos;
}

TEST(Windowsdateien, ProgrammUndSpielordnerMitLaufwerkUndNamenInWindows1252) {
    // A euro sign, an A umlaut, an oe ligature and a y umlaut: bytes of
    // Windows-1252 that other ANSI code pages read as other characters.
    TempOrdner wurzel;
    const fs::path programmNativ = wurzel.wurzel() / L"Quorvel \u20AC";
    const fs::path spielNativ = wurzel.wurzel() / L"Wolfenstein \u00C4\u0153\u00FF" / L"Main";
    fs::create_directories(programmNativ);
    fs::create_directories(spielNativ);
    const std::string alias = std::string(kAliasversion) + "\r\nset a \"b\"\r\n";
    std::ofstream(programmNativ / L"bindalias_rtcw.cfg", std::ios::binary) << alias;
    std::ofstream(spielNativ / L"autoexec.cfg", std::ios::binary) << "bind F1 \"say hi\"\n";
    std::ofstream(spielNativ / L"wolfconfig_mp.cfg", std::ios::binary) << "seta name \"x\"\n";

    Scriptordner spiel;
    spiel.zustand.Spielpfad = wurzel.pfad("Wolfenstein \xC4\x9C\xFF\\Main\\");
    ASSERT_TRUE(mitLaufwerk(spiel.zustand.Spielpfad)) << spiel.zustand.Spielpfad;

    // The settings keep the game directory as it is written.
    ASSERT_FALSE(Einstellungenschreiben(programmNativ, spiel.zustand.Spielpfad, zahlDruckform(0), "Deutsch.txt"));
    Programmzustand gelesen;
    ASSERT_TRUE(Einstellungenlesen(programmNativ, gelesen));
    EXPECT_EQ(gelesen.Spielpfad, spiel.zustand.Spielpfad);

    // The start appends the exec line and copies the alias file; a script
    // appends its block; the editor replaces autoexec.cfg.
    Scriptmelder melder{IDYES};
    Spielordnervorbereitung(spiel.zustand, programmNativ, melder);
    EXPECT_TRUE(Anhangschreiben(melder, spiel.zustand, true, {{"k", "vstr gren"}}));
    Dateistand geladen = Editortextlesen(spiel.zustand.Spielpfad + "autoexec.cfg").stand;
    Editorspeichern(melder, kKeinSpiel, spiel.zustand, kAutoexecTitel, {"bind F2 \"say ok\"", std::nullopt}, geladen);
    EXPECT_EQ(melder.meldungen.size(), 3u);  // exec line missing, alias copy new, save question

    EXPECT_EQ(namen(wurzel.wurzel()), (std::vector<std::wstring>{L"Quorvel \u20AC", L"Wolfenstein \u00C4\u0153\u00FF"}));
    EXPECT_EQ(namen(programmNativ), (std::vector<std::wstring>{L"bindalias_rtcw.cfg", L"quorvel_rtcw.cfg"}));
    EXPECT_EQ(namen(spielNativ),
              (std::vector<std::wstring>{L"autoexec.cfg", L"bindalias_rtcw.cfg", L"wolfconfig_mp.cfg"}));
    EXPECT_EQ(lies(wurzel.pfad("Quorvel \x80\\quorvel_rtcw.cfg")), spiel.zustand.Spielpfad + "\r\n 0 \r\nDeutsch.txt\r\n");
    EXPECT_EQ(lies(spiel.zustand.Spielpfad + "autoexec.cfg"), "bind F2 \"say ok\"\r\n");
    EXPECT_EQ(lies(spiel.zustand.Spielpfad + "bindalias_rtcw.cfg"), alias);
    EXPECT_EQ(lies(spiel.zustand.Spielpfad + "wolfconfig_mp.cfg"), "seta name \"x\"\n\r\nbind \"k\" \"vstr gren\"\r\n");
}

// Every write of a game file or the settings that cannot happen: reported
// with the file's name (the script and the editor in their error box), the
// file as it was and nothing left beside it.
struct Schreibfall {
    const char* name;
    const char* datei;
    // What reported the failure; nothing when the write was reported as done.
    std::function<std::optional<std::string>(Scriptordner&)> schreibe;
};

void PrintTo(const Schreibfall& fall, std::ostream* aus) { *aus << fall.name; }

std::optional<std::string> fehlerbox(const Scriptmelder& melder) {
    if (melder.meldungen.empty() || melder.meldungen.back().symbol != Symbol::Fehler) return std::nullopt;
    return melder.meldungen.back().text;
}

const Schreibfall kSchreibfaelle[] = {
    {"script block", "wolfconfig_mp.cfg",
     [](Scriptordner& spiel) {
         Scriptmelder melder;
         Anhangschreiben(melder, spiel.zustand, true, {{"k", "vstr gren"}});
         return fehlerbox(melder);
     }},
    {"editor save", "autoexec.cfg",
     [](Scriptordner& spiel) {
         Scriptmelder melder{IDYES};
         Dateistand geladen = Editortextlesen(spiel.zustand.Spielpfad + "autoexec.cfg").stand;
         Editorspeichern(melder, kKeinSpiel, spiel.zustand, kAutoexecTitel, {"neu", std::nullopt}, geladen);
         return fehlerbox(melder);
     }},
    {"settings", "quorvel_rtcw.cfg",
     [](Scriptordner& spiel) -> std::optional<std::string> {
         const auto fehler =
             Einstellungenschreiben(spiel.ordner.wurzel(), "C:\\Spiel\\Main\\", " 0 ", "Deutsch.txt");
         if (!fehler) return std::nullopt;
         return fehler->pfad + ": " + fehler->grund;
     }},
};

class Schreibfehler : public ::testing::TestWithParam<Schreibfall> {
protected:
    // Prevents the write with `verhindern`, tries it, lifts the hindrance with
    // `aufheben` and looks at what is left.
    void pruefe(const std::function<void(const std::string& pfad)>& verhindern,
                const std::function<void(const std::string& pfad)>& aufheben) {
        Scriptordner spiel;
        const std::string alt = "bind F1 \"say alt\"\r\n";
        const std::string pfad = spiel.ordner.datei(GetParam().datei, alt);
        verhindern(pfad);
        const auto gemeldet = GetParam().schreibe(spiel);
        aufheben(pfad);
        ASSERT_TRUE(gemeldet) << "the failed write was not reported as an error";
        EXPECT_NE(gemeldet->find(pfad), std::string::npos) << *gemeldet;
        EXPECT_EQ(lies(pfad), alt);
        EXPECT_EQ(namen(spiel.ordner.wurzel()).size(), 1u) << "a file was left beside it";
    }
};

TEST_P(Schreibfehler, DateiVonAnderemProgrammGehalten) {
    std::unique_ptr<Gehalten> gehalten;
    pruefe([&](const std::string& pfad) {
               gehalten = std::make_unique<Gehalten>(pfad);
               EXPECT_TRUE(gehalten->haelt());
           },
           [&](const std::string&) { gehalten->loslassen(); });
}

TEST_P(Schreibfehler, SchreibgeschuetzteDateiBleibtEsUndUnveraendert) {
    pruefe([](const std::string& pfad) { SetFileAttributesW(nativerPfad(pfad).c_str(), FILE_ATTRIBUTE_READONLY); },
           [](const std::string& pfad) {
               EXPECT_TRUE(schreibgeschuetzt(pfad)) << "the read-only attribute was dropped";
               SetFileAttributesW(nativerPfad(pfad).c_str(), FILE_ATTRIBUTE_NORMAL);
           });
}

INSTANTIATE_TEST_SUITE_P(Alle, Schreibfehler, ::testing::ValuesIn(kSchreibfaelle), [](const auto& info) {
    std::string name;
    for (const char c : std::string(info.param.name))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
});

}  // namespace
#endif
