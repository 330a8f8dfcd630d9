#pragma once
// Names of files and programs compared as Windows and the game's installers
// write them: ASCII letters without regard to case, every other byte exactly.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

inline char kleinbuchstabe(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// kleinbuchstabe of eight bytes at once, held as one number.
inline std::uint64_t kleinAcht(std::uint64_t w) {
    constexpr std::uint64_t kJedesByte = 0x0101010101010101ull;
    constexpr std::uint64_t kHoheBits = 0x8080808080808080ull;
    const std::uint64_t sieben = w & ~kHoheBits;  // no carry between bytes below
    const std::uint64_t abA = sieben + kJedesByte * (0x80 - 'A');
    const std::uint64_t nachZ = sieben + kJedesByte * (0x80 - 'Z' - 1);
    return w | ((abA & ~nachZ & ~w & kHoheBits) >> 2);
}

inline bool gleichOhneGross(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return kleinbuchstabe(x) == kleinbuchstabe(y); });
}

// Where `nadel` first stands in `heu` from `ab` on, ASCII letters in either case; npos for nowhere.
inline std::size_t findeOhneGross(std::string_view heu, std::string_view nadel, std::size_t ab = 0) {
    if (ab > heu.size()) return std::string_view::npos;
    const auto gleich = [](char x, char y) { return kleinbuchstabe(x) == kleinbuchstabe(y); };
    const auto it = std::search(heu.begin() + static_cast<std::ptrdiff_t>(ab), heu.end(), nadel.begin(), nadel.end(), gleich);
    return it == heu.end() && !nadel.empty() ? std::string_view::npos : static_cast<std::size_t>(it - heu.begin());
}
