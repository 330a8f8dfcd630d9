/*
 * Builds and parses the helper-file names beside a file: hilfsname appends a mark and a 16-digit
 * lowercase hex number to the target's name, hilfsdatei takes a folder entry apart the same way in
 * reverse, and programmdatei matches a name against the fixed list, all compared as UTF-8 bytes.
 */
#include "grund/hilfsdateien.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSperre = ".quorvel-sperre";
constexpr std::array<std::pair<Hilfsart, std::string_view>, 3> kMitNummer{{
    {Hilfsart::Neu, ".quorvel-neu-"},
    {Hilfsart::Alt, ".quorvel-alt-"},
    {Hilfsart::Satz, ".quorvel-satz-"},
}};
// Sixteen hex digits hold any 64-bit value, so the number has a fixed width and hilfsdatei can cut
// it off the end.
constexpr std::size_t kZiffern = 16;

// Every file the program writes, by name (the tests hold it against the
// names the program gives them).
constexpr std::string_view kProgrammdateien[] = {
    "wolfconfig_mp.cfg", "autoexec.cfg", "bindalias_rtcw.cfg", "bindnam.cfg",      "bindnam1.cfg",      "bindnam2.cfg",
    "bindnam3.cfg",      "bindnam4.cfg", "bindnam5.cfg",       "quorvel_rtcw.cfg", "quorvel_binds.cfg",
};

// The name's bytes: narrow on every system, as far as the mark and the number go.
std::string dateiname(const fs::path& pfad) {
    const std::u8string u8 = pfad.filename().u8string();
    return std::string(u8.begin(), u8.end());
}

}  // namespace

fs::path hilfsname(const fs::path& ziel, Hilfsart art, std::uint64_t nummer) {
    fs::path name = ziel;
    if (art == Hilfsart::Sperre) {
        name += kSperre;
        return name;
    }
    for (const auto& [a, mark] : kMitNummer)
        if (a == art) name += mark;
    // One byte past the digits holds the closing zero; %016llx pads with zeros, so 255 gives
    // autoexec.cfg.quorvel-alt-00000000000000ff.
    char ziffern[kZiffern + 1];
    std::snprintf(ziffern, sizeof ziffern, "%016llx", static_cast<unsigned long long>(nummer));
    name += ziffern;
    return name;
}

std::uint64_t zufallszahl() {
    std::random_device zufall;
    // Two draws, the first shifted into the upper 32 bits.
    return (static_cast<std::uint64_t>(zufall()) << 32) ^ zufall();
}

std::optional<Hilfsdatei> hilfsdatei(const fs::path& pfad) {
    const std::string name = dateiname(pfad);
    const auto zielname = [&pfad, &name](std::size_t laenge) {
        const std::string ziel = name.substr(0, laenge);
        return pfad.parent_path() / fs::path(std::u8string(ziel.begin(), ziel.end()));
    };
    // The name must be longer than the mark, so a bare mark belongs to no file.
    if (name.size() > kSperre.size() && name.ends_with(kSperre))
        return Hilfsdatei{zielname(name.size() - kSperre.size()), Hilfsart::Sperre, 0};
    // Sixteen bytes or fewer cannot hold both the digits and a marked target name.
    if (name.size() <= kZiffern) return std::nullopt;
    const std::string_view ziffern = std::string_view(name).substr(name.size() - kZiffern);
    std::uint64_t nummer = 0;
    const auto [ende, fehler] = std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), nummer, 16);
    if (fehler != std::errc() || ende != ziffern.data() + ziffern.size()) return std::nullopt;
    for (char c : ziffern)
        if (c >= 'A' && c <= 'F') return std::nullopt;  // the program writes them in lower case
    const std::string_view vorne = std::string_view(name).substr(0, name.size() - kZiffern);
    // At least one byte must stay before the mark, and the target lies in the entry's own folder.
    for (const auto& [art, mark] : kMitNummer)
        if (vorne.size() > mark.size() && vorne.ends_with(mark))
            return Hilfsdatei{zielname(vorne.size() - mark.size()), art, nummer};
    return std::nullopt;
}

bool programmdatei(const fs::path& datei) {
    const std::string name = dateiname(datei);
    // An exact, case-sensitive match.
    return std::find(std::begin(kProgrammdateien), std::end(kProgrammdateien), name) != std::end(kProgrammdateien);
}
