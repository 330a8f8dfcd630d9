/*
 * Lists running program names: on Windows from a process snapshot; elsewhere by walking a proc
 * directory's numeric entries, taking each one's comm and the file name of its argv[0], so one
 * process can give two names, one, or none.
 */
#include "spiel/laufendeprogramme.h"

#ifdef _WIN32
#include <windows.h>
#include <tlhelp32.h>

std::vector<std::string> laufendeProgramme() {
    std::vector<std::string> namen;
    const HANDLE schnappschuss = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (schnappschuss == INVALID_HANDLE_VALUE) return namen;
    PROCESSENTRY32W eintrag{};
    // Process32FirstW fails unless dwSize is set first.
    eintrag.dwSize = sizeof(eintrag);
    for (BOOL weiter = Process32FirstW(schnappschuss, &eintrag); weiter; weiter = Process32NextW(schnappschuss, &eintrag)) {
        const std::u8string name = std::filesystem::path(eintrag.szExeFile).u8string();
        namen.emplace_back(name.begin(), name.end());
    }
    CloseHandle(schnappschuss);
    return namen;
}

#else
#include <algorithm>
#include <fstream>

namespace {

// A small file of the proc file system up to the first `ende` byte, reading at
// most `hoechstens` bytes.
std::string lies(const std::filesystem::path& pfad, char ende, std::size_t hoechstens) {
    std::ifstream datei(pfad, std::ios::binary);
    std::string text(hoechstens, '\0');
    datei.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file that did not open reads zero bytes, so the text comes back empty.
    text.resize(static_cast<std::size_t>(datei.gcount()));
    return text.substr(0, text.find(ende));
}

}  // namespace

std::vector<std::string> laufendeProgramme(const std::filesystem::path& proc) {
    std::vector<std::string> namen;
    std::error_code ec;
    // An unreadable directory or failed step ends the walk, keeping the names found so far.
    for (std::filesystem::directory_iterator it(proc, ec), ende; !ec && it != ende; it.increment(ec)) {
        const std::string pid = it->path().filename().string();
        if (pid.empty() || !std::all_of(pid.begin(), pid.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        // A process may end while it is read; its files then read empty.
        if (std::string comm = lies(it->path() / "comm", '\n', 64); !comm.empty()) namen.push_back(std::move(comm));
        const std::string argv0 = lies(it->path() / "cmdline", '\0', 4096);
        // With no slash, npos plus one is 0 and the whole argv[0] is kept; "C:\games\WolfMP.exe"
        // gives "WolfMP.exe".
        const std::string name = argv0.substr(argv0.find_last_of("/\\") + 1);
        if (!name.empty()) namen.push_back(name);
    }
    return namen;
}

std::vector<std::string> laufendeProgramme() { return laufendeProgramme("/proc"); }

#endif
