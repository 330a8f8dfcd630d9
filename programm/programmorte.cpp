/*
 * Works out the data folder and the settings folder. programmorte decides only from its arguments
 * and from what lies on disk, while the platform functions supply the executable's folder, whether
 * it may be written and the player's configuration folder. systemProgrammorte joins these. Windows
 * asks the shell and the module, other systems /proc, the environment and the password database.
 */
#include "programm/programmorte.h"

#include <system_error>

#include "programm/catalog.h"
#include "programm/einstellungen.h"

#ifdef _WIN32
#include <windows.h>
#include <shlobj.h>
#include <knownfolders.h>
#else
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#endif

namespace {

bool istOrdner(const std::filesystem::path& pfad) {
    std::error_code ec;
    return std::filesystem::is_directory(pfad, ec);
}

bool gibtEs(const std::filesystem::path& pfad) {
    std::error_code ec;
    return std::filesystem::exists(pfad, ec);
}

}  // namespace

Programmorte programmorte(const std::filesystem::path& programmordner, bool programmordnerSchreibbar,
                          const std::filesystem::path& benutzerordner) {
    const auto installiert = (programmordner / std::filesystem::path(kInstallierteDaten)).lexically_normal();
    // Portable also when the installed folder lacks catalogs/, so a folder with neither falls back
    // to the executable's folder. Example: /usr/bin with /usr/share/quorvelrtcw/catalogs and no
    // /usr/bin/catalogs uses the installed folder, which lexically_normal has shortened from
    // /usr/bin/../share/quorvelrtcw.
    const bool portabel = istOrdner(programmordner / kCatalogordner) || !istOrdner(installiert / kCatalogordner);
    Programmorte orte;
    orte.daten = portabel ? programmordner : installiert;
    const bool daneben = portabel && (gibtEs(programmordner / kEinstellungsdatei) || programmordnerSchreibbar);
    // An empty player folder also falls back to the executable's folder, even for a system
    // install.
    orte.einstellungen = daneben || benutzerordner.empty() ? programmordner : benutzerordner;
    return orte;
}

std::filesystem::path xdgEinstellungsordner(const char* xdgConfigHome, const char* heim) {
    // A relative XDG_CONFIG_HOME is passed over for $HOME/.config.
    if (xdgConfigHome && *xdgConfigHome == '/') return std::filesystem::path(xdgConfigHome) / kEinstellungsunterordner;
    if (heim && *heim) return std::filesystem::path(heim) / ".config" / kEinstellungsunterordner;
    return {};
}

#ifdef _WIN32

bool ordnerSchreibbar(const std::filesystem::path& ordner) {
    // Windows decides by the folder's access list, which no attribute shows:
    // try it, with a file of a fresh name that is gone again at once.
    wchar_t probe[MAX_PATH];
    if (GetTempFileNameW(ordner.c_str(), L"qrv", 0, probe) == 0) return false;
    DeleteFileW(probe);
    return true;
}

std::filesystem::path benutzerEinstellungsordner() {
    PWSTR pfad = nullptr;
    std::filesystem::path ordner;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &pfad)))
        ordner = std::filesystem::path(pfad) / L"QuorvelRTCW";
    CoTaskMemFree(pfad);
    return ordner;
}

std::filesystem::path programmordner() {
    // A path longer than the buffer is cut: the buffer grows until it holds the whole name.
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD laenge = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        // GetModuleFileNameW returns the full buffer size when it had to cut the name, so only a
        // shorter result is whole; each round doubles the buffer.
        if (laenge < name.size()) return std::filesystem::path(name.substr(0, laenge)).parent_path();
        name.resize(name.size() * 2);
    }
}

#else

bool ordnerSchreibbar(const std::filesystem::path& ordner) {
    return faccessat(AT_FDCWD, ordner.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::filesystem::path benutzerEinstellungsordner() {
    const char* heim = std::getenv("HOME");
    if (!heim || !*heim)
        if (const passwd* eintrag = getpwuid(getuid()); eintrag) heim = eintrag->pw_dir;
    return xdgEinstellungsordner(std::getenv("XDG_CONFIG_HOME"), heim);
}

std::filesystem::path programmordner() {
    std::error_code fehler;
    // On failure read_symlink gives an empty path, and so does its parent_path.
    return std::filesystem::read_symlink("/proc/self/exe", fehler).parent_path();
}

#endif

Programmorte systemProgrammorte(const std::filesystem::path& programmordner) {
    return programmorte(programmordner, ordnerSchreibbar(programmordner), benutzerEinstellungsordner());
}
