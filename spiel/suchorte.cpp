/*
 * Gathers the starting places for the game-folder search from the system. On Windows it reads the
 * shell's known folders and registry values into the lists, keeping only the ones found. Elsewhere
 * it takes the home folder, the XDG data folder and "/" as the root for Steam's absolute paths.
 */
#include "spiel/suchorte.h"

#ifdef _WIN32
#include <windows.h>
#include <shlobj.h>
#include <knownfolders.h>

#include <string>

namespace {

std::filesystem::path bekannterOrdner(REFKNOWNFOLDERID id) {
    PWSTR pfad = nullptr;
    std::filesystem::path ergebnis;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &pfad))) ergebnis = pfad;
    // The buffer is freed whether or not the call succeeded; on failure the path stays empty.
    CoTaskMemFree(pfad);
    return ergebnis;
}

// A text value of the registry; empty when the key or the value is missing.
std::filesystem::path registrierung(HKEY wurzel, const wchar_t* schluessel, const wchar_t* wert) {
    DWORD groesse = 0;
    // The first call, with no buffer, asks only for the size in bytes, which includes the
    // terminator; less than one wide character means no text.
    if (RegGetValueW(wurzel, schluessel, wert, RRF_RT_REG_SZ, nullptr, nullptr, &groesse) != ERROR_SUCCESS ||
        groesse < sizeof(wchar_t))
        return {};
    std::wstring text(groesse / sizeof(wchar_t), L'\0');
    // If the value grew between the two calls, this call fails and the result is empty.
    if (RegGetValueW(wurzel, schluessel, wert, RRF_RT_REG_SZ, nullptr, text.data(), &groesse) != ERROR_SUCCESS)
        return {};
    // The text is cut at the first terminator, which the byte count included.
    text.resize(wcsnlen(text.c_str(), text.size()));
    return std::filesystem::path(text);
}

void dazu(std::vector<std::filesystem::path>& liste, const std::filesystem::path& pfad) {
    // Empty paths are dropped, so the lists hold only places that were found.
    if (!pfad.empty()) liste.push_back(pfad);
}

}  // namespace

Suchorte systemSuchorte() {
    Suchorte orte;
    orte.dokumente = bekannterOrdner(FOLDERID_Documents);
    dazu(orte.programmordner, bekannterOrdner(FOLDERID_ProgramFiles));
    dazu(orte.programmordner, bekannterOrdner(FOLDERID_ProgramFilesX86));
    const std::filesystem::path windows = bekannterOrdner(FOLDERID_Windows);
    // The root of the Windows folder, for example "C:\\Windows" gives "C:\\".
    if (!windows.empty()) orte.laufwerk = windows.root_path();
    // The game's own setup, and the entry that Steam writes for each game it installs.
    for (const wchar_t* schluessel : {L"SOFTWARE\\Activision\\Return to Castle Wolfenstein",
                                      L"SOFTWARE\\WOW6432Node\\Activision\\Return to Castle Wolfenstein"})
        dazu(orte.installiert, registrierung(HKEY_LOCAL_MACHINE, schluessel, L"InstallPath"));
    for (const wchar_t* schluessel : {L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Steam App 9010",
                                      L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Steam App 9010"})
        dazu(orte.installiert, registrierung(HKEY_LOCAL_MACHINE, schluessel, L"InstallLocation"));
    // The per-user entry comes first, then the machine-wide one; both may name the same folder.
    dazu(orte.steam, registrierung(HKEY_CURRENT_USER, L"Software\\Valve\\Steam", L"SteamPath"));
    dazu(orte.steam, registrierung(HKEY_LOCAL_MACHINE, L"SOFTWARE\\WOW6432Node\\Valve\\Steam", L"InstallPath"));
    return orte;
}

#else
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

Suchorte systemSuchorte() {
    Suchorte orte;
    // A set, non-empty HOME wins; otherwise the passwd entry is used; with neither, heim stays
    // empty.
    if (const char* heim = std::getenv("HOME"); heim && *heim)
        orte.heim = heim;
    else if (const passwd* eintrag = getpwuid(getuid()); eintrag && eintrag->pw_dir)
        orte.heim = eintrag->pw_dir;
    // The XDG rules take only an absolute path; anything else means the default.
    if (const char* daten = std::getenv("XDG_DATA_HOME"); daten && *daten == '/') orte.xdgDaten = daten;
    // Steam's library paths are absolute, so they are read from the machine's root.
    orte.wurzel = "/";
    return orte;
}

#endif
