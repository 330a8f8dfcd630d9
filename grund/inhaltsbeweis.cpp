/*
 * Computes a text's size and FNV-1a checksum, from bytes in memory or from a file streamed in 64
 * KiB pieces; both feed the same step function, so equal bytes give equal results.
 */
#include "grund/inhaltsbeweis.h"

#include <fstream>

namespace fs = std::filesystem;

namespace {

// The 64-bit FNV-1a start value and multiplier.
constexpr std::uint64_t kAnfang = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFaktor = 0x100000001b3ULL;

void weiter(Inhaltsbeweis& beweis, std::string_view bytes) {
    for (const char c : bytes) {
        beweis.pruefsumme ^= static_cast<unsigned char>(c);
        beweis.pruefsumme *= kFaktor;
    }
    beweis.groesse += bytes.size();
}

}  // namespace

Inhaltsbeweis inhaltsbeweis(std::string_view bytes) {
    Inhaltsbeweis beweis{0, kAnfang};
    weiter(beweis, bytes);
    return beweis;
}

std::optional<Inhaltsbeweis> dateibeweis(const fs::path& datei) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(datei, ec))) return std::nullopt;
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) return std::nullopt;
    Inhaltsbeweis beweis{0, kAnfang};
    char puffer[1 << 16];
    while (ein.read(puffer, sizeof puffer) || ein.gcount() > 0)
        weiter(beweis, std::string_view(puffer, static_cast<std::size_t>(ein.gcount())));
    // Stopping before end-of-file means a read error, not a short last piece.
    if (!ein.eof()) return std::nullopt;
    return beweis;
}
