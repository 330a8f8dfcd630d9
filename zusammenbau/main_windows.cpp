// The program on Windows: the Win32 desktop.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/win32/win32_plattform.h"
#include "zusammenbau/befehlszeile.h"
#include "zusammenbau/programmlauf.h"

// After the program's headers: the system's IDOK and IDYES are macros.
#include <windows.h>
#include <shellapi.h>

namespace {

// The command line as Windows holds it (UTF-16), in UTF-8: the system's ANSI
// code page, which main's own arguments are in, cannot hold every path.
std::vector<std::string> argumente() {
    int anzahl = 0;
    LPWSTR* breit = CommandLineToArgvW(GetCommandLineW(), &anzahl);
    std::vector<std::string> ergebnis;
    for (int i = 0; breit && i < anzahl; ++i) {
        const int laenge = WideCharToMultiByte(CP_UTF8, 0, breit[i], -1, nullptr, 0, nullptr, nullptr);
        std::string text(laenge > 0 ? laenge - 1 : 0, '\0');
        if (laenge > 1) WideCharToMultiByte(CP_UTF8, 0, breit[i], -1, text.data(), laenge, nullptr, nullptr);
        ergebnis.push_back(std::move(text));
    }
    LocalFree(breit);
    return ergebnis;
}

// A program without a console of its own writes into the console it was
// started from (cmd.exe, PowerShell), in UTF-8 as the text is; output that
// the caller redirected (a file, a pipe) stays where it goes.
class Konsole {
public:
    Konsole() {
        const bool ausgabeFrei = GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_UNKNOWN;
        const bool fehlerFrei = GetFileType(GetStdHandle(STD_ERROR_HANDLE)) == FILE_TYPE_UNKNOWN;
        if ((!ausgabeFrei && !fehlerFrei) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
        if (ausgabeFrei) std::freopen("CONOUT$", "w", stdout);
        if (fehlerFrei) std::freopen("CONOUT$", "w", stderr);
        codeseite_ = GetConsoleOutputCP();
        SetConsoleOutputCP(CP_UTF8);
    }
    // The console's code page is the caller's again.
    ~Konsole() {
        std::fflush(nullptr);
        if (codeseite_) SetConsoleOutputCP(codeseite_);
    }

private:
    UINT codeseite_ = 0;
};

}  // namespace

int main() {
    std::vector<std::string> texte = argumente();
    std::vector<char*> argv;
    for (std::string& text : texte) argv.push_back(text.data());
    argv.push_back(nullptr);
    if (texte.size() > 1) {
        const Konsole konsole;
        if (const auto ende = Befehlszeile(static_cast<int>(texte.size()), argv.data())) return *ende;
    }

    Win32Plattform plattform(programmwerte());
    Programmlauf programm(plattform, [] { return laufendeProgramme(); });
    // The program runs until its last window is unloaded.
    programm.starte([] { PostQuitMessage(0); });
    return plattform.laufe();
}
