// Speed of the bind search over game config files of 1, 16 and 128 MB, the
// bind line at the very end, beside grep -F on the same file. The files are
// written as the game writes them (LF line ends) into a temporary folder and
// read once before measuring, so every run reads from the page cache. Each
// figure is the best wall time of several runs; 1 MB is 10^6 bytes.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "grund/textdatei.h"
#include "capture/bindsuche.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;
#define GREP_VERFUEGBAR 1
#endif

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

namespace {

constexpr int kLaeufe = 5;
const std::string kTaste = "F1";
const std::string kTreffer = "bind F1 \"vote yes\"\n";

// A block of lines as the game writes them, with no bind line of F1.
std::string spielzeilen() {
    const char* const tasten[] = {"TAB", "ENTER", "SPACE", "a", "s", "d", "w", "c", "MOUSE1", "MOUSE2",
                                  "F2", "F3", "F4", "KP_INS", "CTRL", "SHIFT", "MWHEELUP", "MWHEELDOWN"};
    std::mt19937 zufall(1);
    std::string block;
    for (int i = 0; i < 400; ++i) {
        if (i % 4 == 0)
            block += "bind " + std::string(tasten[zufall() % std::size(tasten)]) + " \"vstr script" +
                     std::to_string(i) + "\"\n";
        else if (i == 201)
            block += "bind k \"say_team Medic, hier!\"\n";
        else
            block += "seta cg_variable" + std::to_string(i) + " \"" + std::to_string(zufall() % 10000) + "\"\n";
    }
    return block;
}

void schreibe(const fs::path& pfad, std::size_t groesse) {
    const std::string block = spielzeilen();
    std::ofstream datei(pfad, std::ios::binary);
    std::size_t geschrieben = 0;
    while (geschrieben + block.size() + kTreffer.size() <= groesse) {
        datei << block;
        geschrieben += block.size();
    }
    datei << std::string(groesse - geschrieben - kTreffer.size(), '\n') << kTreffer;
}

void leseEinmal(const fs::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::vector<char> puffer(1 << 20);
    while (datei.read(puffer.data(), static_cast<std::streamsize>(puffer.size()))) {
    }
}

template <class F>
double besteZeit(F&& lauf) {
    double beste = 1e9;
    for (int i = 0; i < kLaeufe; ++i) {
        const auto start = Uhr::now();
        if (!lauf()) return -1;
        beste = std::min(beste, std::chrono::duration<double>(Uhr::now() - start).count());
    }
    return beste;
}

#ifdef GREP_VERFUEGBAR
// grep -F with the given patterns, its output thrown away; true when it ran.
bool grep(const fs::path& pfad, const std::vector<std::string>& muster) {
    std::vector<std::string> argumente = {"grep", "-F"};
    for (const std::string& m : muster) argumente.insert(argumente.end(), {"-e", m});
    argumente.push_back(pfad.string());
    std::vector<char*> argv;
    for (std::string& a : argumente) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    pid_t prozess = 0;
    const int fehler = posix_spawnp(&prozess, "grep", &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0) return false;
    int status = 0;
    waitpid(prozess, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) <= 1;  // 0 found, 1 not found
}
#endif

std::string mbs(std::size_t bytes, double sekunden) {
    if (sekunden < 0) return "not measured";
    char text[64];
    std::snprintf(text, sizeof text, "%8.3f ms %8.0f MB/s", sekunden * 1e3, bytes / sekunden / 1e6);
    return text;
}

}  // namespace

int main() {
    const fs::path ordner = fs::temp_directory_path() / ("bindsuche_bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(ordner);
    const Suchtexte texte = suchtexte(kTaste);
    int ergebnis = 0;
    for (const std::size_t mb : {1, 16, 128}) {
        const std::size_t groesse = mb * 1'000'000;
        const fs::path pfad = ordner / ("wolfconfig_mp_" + std::to_string(mb) + "MB.cfg");
        schreibe(pfad, groesse);
        leseEinmal(pfad);

        const double suche = besteZeit([&] {
            Lesedatei datei(pfad.string());
            return Bindsuche(kTaste, datei) == kTreffer;
        });
        std::printf("%4zu MB  Bindsuche          %s\n", mb, mbs(groesse, suche).c_str());
        if (suche < 0) {
            std::printf("         Bindsuche did not find the bind line\n");
            ergebnis = 1;
        }
#ifdef GREP_VERFUEGBAR
        std::printf("         grep -F, quoted form %s\n",
                    mbs(groesse, besteZeit([&] { return grep(pfad, {texte.zitiert}); })).c_str());
        std::printf("         grep -F, both forms  %s\n",
                    mbs(groesse, besteZeit([&] { return grep(pfad, {texte.zitiert, texte.schlicht}); })).c_str());
#else
        std::printf("         grep -F: not measured on this system\n");
#endif
        fs::remove(pfad);
    }
    fs::remove_all(ordner);
    return ergebnis;
}
