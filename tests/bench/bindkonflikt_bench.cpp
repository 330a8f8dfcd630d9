// Speed of the game's picture of its keys over game config files of 1, 16 and
// 128 MB, the bind line at the very end: as the conflict check asks it (the last
// bind of each key only) beside grep -F on the same file, and with every key's
// earlier binds as the key-bindings window asks it. Peak memory after each
// size shows that the check reads in bounded memory. The files are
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

#include "spiel/spielbelegung.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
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

#ifdef GREP_VERFUEGBAR
long spitzenspeicherKiB() {
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return nutzung.ru_maxrss;
}
#else
long spitzenspeicherKiB() { return -1; }
#endif

bool gefunden(const Spielbelegung& belegung) {
    const Tastenbelegung* bind = belegung.belegung(kTaste);
    return bind && bind->befehl == "vote yes";
}

}  // namespace

int main() {
    const fs::path wurzel = fs::temp_directory_path() / ("bindkonflikt_bench-" + std::to_string(std::random_device{}()));
    int ergebnis = 0;
    for (const std::size_t mb : {1, 16, 128}) {
        const std::size_t groesse = mb * 1'000'000;
        const fs::path ordner = wurzel / std::to_string(mb);
        fs::create_directories(ordner);
        const fs::path pfad = ordner / "wolfconfig_mp.cfg";
        schreibe(pfad, groesse);
        leseEinmal(pfad);
        const std::string spielpfad = ordner.string() + "/";

        const double pruefung = besteZeit([&] {
            return gefunden(Spielbelegunglesen(spielpfad, Spielart::OriginalDeutsch, Leseweise{.verlauf = false}));
        });
        std::printf("%4zu MB  conflict check     %s  peak %ld KiB\n", mb, mbs(groesse, pruefung).c_str(),
                    spitzenspeicherKiB());
        if (pruefung < 0) {
            std::printf("         the conflict check did not find the bind\n");
            ergebnis = 1;
        }
#ifdef GREP_VERFUEGBAR
        std::printf("         grep -F, quoted form %s\n",
                    mbs(groesse, besteZeit([&] { return grep(pfad, {"bind \"" + kTaste + "\""}); })).c_str());
        std::printf("         grep -F, both forms  %s\n",
                    mbs(groesse, besteZeit([&] { return grep(pfad, {"bind \"" + kTaste + "\"", "bind " + kTaste}); }))
                        .c_str());
#else
        std::printf("         grep -F: not measured on this system\n");
#endif
        fs::remove_all(ordner);
    }
    // The whole picture, every key's earlier binds kept, as the key-bindings window reads it.
    for (const std::size_t mb : {1, 16}) {
        const std::size_t groesse = mb * 1'000'000;
        const fs::path ordner = wurzel / std::to_string(mb);
        fs::create_directories(ordner);
        schreibe(ordner / "wolfconfig_mp.cfg", groesse);
        leseEinmal(ordner / "wolfconfig_mp.cfg");
        const std::string spielpfad = ordner.string() + "/";
        const double ganz = besteZeit([&] { return gefunden(Spielbelegunglesen(spielpfad, Spielart::OriginalDeutsch)); });
        std::printf("%4zu MB  whole picture      %s\n", mb, mbs(groesse, ganz).c_str());
        fs::remove_all(ordner);
    }
    fs::remove_all(wurzel);
    return ergebnis;
}
