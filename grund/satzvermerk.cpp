/*
 * Builds a set's note as bytes and parses it back; satzvermerk emits entries in the exact order
 * that satzvermerkLesen checks them, so the two must match. Parsing is strict: any deviation, an
 * oversize file or a read error yields none.
 */
#include "grund/satzvermerk.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <string_view>

namespace fs = std::filesystem;

namespace {

// Each entry is its kind and its path, ended by a NUL, which no path holds,
// followed by what its new text and its kept old text are ('+' and '-', size
// and checksum), each ended by a NUL; the note ends with this entry.
constexpr std::string_view kEnde = "E";
constexpr char kNeu = '+';
constexpr char kAlt = '-';
// Reading stops and refuses a note as soon as it grows past this size.
constexpr std::size_t kHoechstens = 64 * 1024;

// An absent proof writes nothing; size 10 with checksum 0xab becomes "+10 00000000000000ab"
// followed by a NUL.
void beweisAnhaengen(std::string& bytes, char art, const std::optional<Inhaltsbeweis>& beweis) {
    if (!beweis) return;
    char text[48];
    std::snprintf(text, sizeof text, "%c%llu %016llx", art, static_cast<unsigned long long>(beweis->groesse),
                  static_cast<unsigned long long>(beweis->pruefsumme));
    bytes += text;
    bytes += '\0';
}

// Needs a decimal size, one space and a hex checksum, each made wholly of digits; anything extra,
// missing or overflowing gives none.
std::optional<Inhaltsbeweis> beweisLesen(std::string_view text) {
    const std::size_t luecke = text.find(' ');
    if (luecke == std::string_view::npos) return std::nullopt;
    Inhaltsbeweis beweis;
    const auto zahl = [](std::string_view ziffern, std::uint64_t& wert, int basis) {
        const auto [ende, fehler] = std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert, basis);
        return !ziffern.empty() && fehler == std::errc() && ende == ziffern.data() + ziffern.size();
    };
    if (!zahl(text.substr(0, luecke), beweis.groesse, 10) || !zahl(text.substr(luecke + 1), beweis.pruefsumme, 16))
        return std::nullopt;
    return beweis;
}

}  // namespace

std::string satzvermerk(const fs::path& ordner, const std::vector<Satzeintrag>& eintraege) {
    std::string bytes;
    for (const Satzeintrag& eintrag : eintraege) {
        // Both sides are normalised, so a/./b and a/b count as the same folder.
        const bool daneben = eintrag.ziel.parent_path().lexically_normal() == ordner.lexically_normal();
        const std::u8string pfad = (daneben ? eintrag.ziel.filename() : eintrag.ziel).u8string();
        bytes += static_cast<char>(eintrag.art);
        bytes.append(pfad.begin(), pfad.end());
        bytes += '\0';
        beweisAnhaengen(bytes, kNeu, eintrag.neu);
        beweisAnhaengen(bytes, kAlt, eintrag.alt);
    }
    bytes += kEnde;
    bytes += '\0';
    return bytes;
}

std::optional<std::vector<Satzeintrag>> satzvermerkLesen(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    std::string bytes;
    char puffer[4096];
    // The last short block fails the read but still has a positive gcount, so it is kept.
    while (ein.read(puffer, sizeof puffer) || ein.gcount() > 0) {
        bytes.append(puffer, static_cast<std::size_t>(ein.gcount()));
        if (bytes.size() > kHoechstens) return std::nullopt;
    }
    if (!ein.eof()) return std::nullopt;

    std::vector<Satzeintrag> eintraege;
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const std::size_t ende = rest.find('\0');
        // Bytes after the last NUL mean the note was cut off.
        if (ende == std::string_view::npos) return std::nullopt;
        const std::string_view eintrag = rest.substr(0, ende);
        rest.remove_prefix(ende + 1);
        // Anything after the end entry refuses the note.
        if (eintrag == kEnde) return rest.empty() ? std::optional(std::move(eintraege)) : std::nullopt;
        // A proof belongs to the entry before it; a proof before any entry, or a second one of the
        // same kind, refuses the note.
        if (!eintrag.empty() && (eintrag.front() == kNeu || eintrag.front() == kAlt)) {
            if (eintraege.empty()) return std::nullopt;
            auto& beweis = eintrag.front() == kNeu ? eintraege.back().neu : eintraege.back().alt;
            if (beweis) return std::nullopt;
            beweis = beweisLesen(eintrag.substr(1));
            if (!beweis) return std::nullopt;
            continue;
        }
        if (eintrag.size() < 2) return std::nullopt;
        const char art = eintrag.front();
        if (art != 'T' && art != 'V' && art != 'N') return std::nullopt;
        const std::u8string pfad(eintrag.begin() + 1, eintrag.end());
        // A stored name is joined to the note's folder; a stored absolute path replaces that
        // folder, as / does with an absolute right side.
        eintraege.push_back({static_cast<Ersatzart>(art), datei.parent_path() / fs::path(pfad)});
    }
    // The bytes ran out before the end entry.
    return std::nullopt;
}
