/*
 * Follows symbolic links one at a time, at most 40, giving nothing once any link's owner differs
 * from the final file's.
 */
#include "grund/linkziel.h"

#include <system_error>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

std::optional<fs::path> linkziel(const fs::path& pfad) {
    std::error_code ec;
    fs::path ziel = pfad;
    // Link by link, as the system follows them; a circle ends with no file.
    for (int schritt = 0; schritt < 40; ++schritt) {
        if (!fs::is_symlink(ziel, ec)) return ziel;
#ifndef _WIN32
        struct stat link {}, datei {};
        if (::lstat(ziel.c_str(), &link) != 0 || ::stat(ziel.c_str(), &datei) != 0 || link.st_uid != datei.st_uid)
            return std::nullopt;
#endif
        const fs::path weiter = fs::read_symlink(ziel, ec);
        if (ec) return std::nullopt;
        // A relative target is taken from the link's folder; an absolute one replaces the path.
        ziel = (ziel.parent_path() / weiter).lexically_normal();
    }
    return std::nullopt;
}
