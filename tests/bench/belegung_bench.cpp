// Speed of reading wolfconfig_mp.cfg for the key-bindings window: the file
// read whole and taken apart into its binds, gathered by key. Files of 1, 16
// and 64 MB (10^6 bytes), written as the game writes them (LF line ends, bind
// and seta lines) with the program's own CR LF blocks among them, into a
// temporary folder and read once before measuring, so every run reads from
// the page cache. Each figure is the best of several runs, in wall time and in
// processor time (the latter holds on a machine that others keep busy).
#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "belegung/belegungsstand.h"

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

namespace {

constexpr int kLaeufe = 7;

// A realistic mix: the game's own binds and settings, and now and then a block
// that a script of the program appended.
std::string datei(std::size_t groesse) {
    const char* const zeilen[] = {
        "bind TAB \"+scores\"\n",           "bind ENTER \"+button2\"\n",      "bind SPACE \"+moveup\"\n",
        "bind a \"+moveleft\"\n",           "bind d \"+moveright\"\n",        "bind w \"+forward\"\n",
        "bind MOUSE1 \"+attack\"\n",        "bind MWHEELUP \"weapprev\"\n",   "seta cl_language \"2\"\n",
        "seta cg_drawFPS \"1\"\n",          "seta name \"Spieler\"\n",        "seta s_volume \"0.8\"\n",
        "\r\nbind \"k\" \"vstr primaertogk\"\r\n", "bind \"F5\" \"say_team Medic hier!\"\r\n",
    };
    std::string text;
    text.reserve(groesse + 64);
    for (std::size_t i = 0; text.size() < groesse; ++i) text += zeilen[(i * 7) % std::size(zeilen)];
    return text;
}

}  // namespace

int main() {
    const fs::path ordner = fs::temp_directory_path() / "quorvel_belegung_bench";
    fs::create_directories(ordner);
    std::printf("%-8s %10s %12s %12s %12s\n", "size", "bound keys", "best ms", "best cpu ms", "MB/s");
    for (const std::size_t mb : {1, 16, 64}) {
        const fs::path pfad = ordner / "wolfconfig_mp.cfg";
        {
            std::ofstream aus(pfad, std::ios::binary);
            const std::string inhalt = datei(mb * 1000 * 1000);
            aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
        }
        std::size_t binds = Belegunglesen(ordner.string() + "/", Spielart::OriginalDeutsch, {}).eintraege.size();
        double bestes = 1e99, bestesCpu = 1e99;
        for (int lauf = 0; lauf < kLaeufe; ++lauf) {
            const auto anfang = Uhr::now();
            const std::clock_t cpu = std::clock();
            const Belegungsstand stand = Belegunglesen(ordner.string() + "/", Spielart::OriginalDeutsch, {});
            const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
            const double ms = std::chrono::duration<double, std::milli>(Uhr::now() - anfang).count();
            binds = stand.eintraege.size();
            if (ms < bestes) bestes = ms;
            if (cpuMs < bestesCpu) bestesCpu = cpuMs;
        }
        std::printf("%-8s %10zu %12.1f %12.1f %12.0f\n", (std::to_string(mb) + " MB").c_str(), binds, bestes,
                    bestesCpu, static_cast<double>(mb) / (bestes / 1000));
    }
    fs::remove_all(ordner);
}
