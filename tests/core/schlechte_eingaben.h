#pragma once
// Files that no player means to give the program: random bytes, nothing at
// all, one line of 200 MB, NUL bytes, and 200 MB of game lines. Each is
// written into a temporary folder when a test needs it and removed after.
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>

struct SchlechteEingabe {
    const char* name;
    void (*schreibe)(const std::string& pfad);
};

namespace schlecht {

inline constexpr std::uint64_t kMB = 1'000'000;
inline constexpr std::uint32_t kStartwert = 1706;

// `bytes` bytes of `block` repeated, written a megabyte at a time.
inline void wiederhole(const std::string& pfad, const std::string& block, std::uint64_t bytes) {
    std::string stueck;
    while (stueck.size() < kMB) stueck += block;
    stueck.resize(kMB);
    std::ofstream datei(pfad, std::ios::binary);
    for (std::uint64_t geschrieben = 0; geschrieben < bytes; geschrieben += stueck.size())
        datei.write(stueck.data(), static_cast<std::streamsize>(std::min<std::uint64_t>(stueck.size(), bytes - geschrieben)));
}

inline void zufallsbytes(const std::string& pfad) {
    std::mt19937 zufall(kStartwert);
    std::string bytes(4 * kMB, '\0');
    for (char& b : bytes) b = static_cast<char>(zufall());
    std::ofstream(pfad, std::ios::binary) << bytes;
}

inline void leer(const std::string& pfad) { std::ofstream(pfad, std::ios::binary).flush(); }

// No CR, no LF, no comma: one line and one field.
inline void riesenzeile(const std::string& pfad) { wiederhole(pfad, "bind x \"vstr gren; say hi\" ", 200 * kMB); }

inline void nulbytes(const std::string& pfad) { wiederhole(pfad, std::string(1, '\0'), 4 * kMB); }

// Game lines with LF, a CR LF and a comma now and then; the exec line and a
// bind of k only at the very end.
inline void spielzeilen(const std::string& pfad) {
    const std::string ende = "bind k \"vstr gren\"\nexec \"bindalias_rtcw.cfg\"\n";
    wiederhole(pfad, "seta cg_drawFPS \"1\"\nbind F2 \"say hi, all\"\r\nbind MOUSE1 \"+attack\"\n",
               200 * kMB - ende.size());
    std::ofstream(pfad, std::ios::binary | std::ios::app) << ende;
}

}  // namespace schlecht

// The input by its name in test output.
inline void PrintTo(const SchlechteEingabe& eingabe, std::ostream* aus) { *aus << eingabe.name; }

// The input's name as a test name: its letters and digits.
inline std::string testname(const SchlechteEingabe& eingabe) {
    std::string name;
    for (const char c : std::string(eingabe.name))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

inline const SchlechteEingabe kSchlechteEingaben[] = {
    {"4 MB of random bytes", schlecht::zufallsbytes},
    {"0 bytes", schlecht::leer},
    {"one line of 200 MB", schlecht::riesenzeile},
    {"4 MB of NUL bytes", schlecht::nulbytes},
    {"200 MB of game lines", schlecht::spielzeilen},
};
