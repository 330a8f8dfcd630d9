#include "grund/ordneranlage.h"

#include <cerrno>
#include <system_error>

#include "grund/dateitausch.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

int ordnerAnlegen(const fs::path& ordner) {
    std::error_code ec;
    if (fs::is_directory(ordner, ec)) return 0;
    // A path that ends in a separator names the folder before it.
    if (!ordner.has_filename() && ordner != ordner.root_path()) return ordnerAnlegen(ordner.parent_path());
    const fs::path oben = ordner.parent_path();
    if (!oben.empty() && oben != ordner)
        if (const int fehler = ordnerAnlegen(oben)) return fehler;
#ifdef _WIN32
    // A new folder takes the security settings of the folder it is made in.
    if (CreateDirectoryW(ordner.c_str(), nullptr)) return 0;
    const DWORD code = GetLastError();
    if (code == ERROR_ALREADY_EXISTS) return fs::is_directory(ordner, ec) ? 0 : ENOTDIR;
    return windowsFehler(code);
#else
    if (::mkdir(ordner.c_str(), 0777) != 0) {
        if (errno == EEXIST) return fs::is_directory(ordner, ec) ? 0 : ENOTDIR;
        return errno;
    }
    const int nummer = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (nummer >= 0) {
        eigentuemerDesOrdners(nummer, ordner);
        ::close(nummer);
    }
    return 0;
#endif
}
