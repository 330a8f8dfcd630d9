// Speed of reading wolfconfig_mp.cfg for the key-bindings window: the file
// read whole and taken apart into its binds, gathered by key. Files of 1 and
// 16 MB (10^6 bytes; the window reads nothing larger than 16 MiB), written as the game writes them (LF line ends, bind
// and seta lines) with the program's own CR LF blocks among them, into a
// temporary folder and read once before measuring, so every run reads from
// the page cache. Each figure is the best of several runs, in wall time and in
// processor time (the latter holds on a machine that others keep busy).
//
// Then memory: the most that reading takes at once beside the file's size
// (all that operator new hands out), for the window's reading and for both
// steps of a removal together (read, question, write), over files of 1 and 2 MB (a file past
// 1 MiB is read ahead) and the window's limit, of the realistic mix, of
// a distinct variable on every line (what the reader keeps of `set`), and
// of one key bound on every line with a long command.
#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "belegung/belegungsstand.h"
#include "belegung/bindentfernen.h"
#include "speicherzaehler.h"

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
    for (std::size_t i = 0; text.size() < groesse; ++i) text += zeilen[(i * 5) % std::size(zeilen)];
    return text;
}

std::string variablen(std::size_t groesse) {
    std::string text;
    text.reserve(groesse + 64);
    for (std::size_t i = 0; text.size() < groesse; ++i) text += "seta v" + std::to_string(i) + " \"" + std::to_string(i) + "\"\n";
    return text;
}

std::string eineTaste(std::size_t groesse) {
    const std::string zeile = "bind k \"say " + std::string(900, 'x') + "\"\n";
    std::string text;
    text.reserve(groesse + zeile.size());
    while (text.size() < groesse) text += zeile;
    return text;
}

void schreibe(const fs::path& pfad, const std::string& inhalt) {
    std::ofstream aus(pfad, std::ios::binary);
    aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
}

// The peak of memory that `schritt` takes, as a multiple of the file's size.
template <class Schritt>
double spitze(std::size_t groesse, Schritt schritt) {
    const std::size_t anfang = speicherzaehler::belegt;
    speicherzaehler::neueSpitze();
    schritt();
    return static_cast<double>(speicherzaehler::spitzeSeit(anfang)) / static_cast<double>(groesse);
}

void speicher(const fs::path& ordner) {
    std::printf("\nmemory at its peak, as a multiple of the file's size\n");
    std::printf("%-10s %-8s %10s %10s\n", "content", "size", "window", "removal");
    const std::pair<const char*, std::string (*)(std::size_t)> arten[] = {
        {"mix", &datei}, {"variables", &variablen}, {"one key", &eineTaste}};
    for (const auto& [name, inhalt] : arten)
        for (const std::size_t mb : {1, 2, 16}) {
            const std::size_t groesse = mb == 16 ? kBelegungHoechstgroesse : mb * 1000 * 1000;
            const fs::path pfad = ordner / "wolfconfig_mp.cfg";
            schreibe(pfad, inhalt(groesse).substr(0, groesse));
            Programmzustand zustand;
            zustand.Spielpfad = ordner.string() + "/";
            zustand.Catalogdatei = "Englisch.txt";
            const double fenster = spitze(groesse, [&] {
                const Belegungsstand stand = Belegunglesen(zustand.Spielpfad, Spielart::OriginalDeutsch, {});
                if (stand.zuGross || stand.fehler || stand.speichermangel) std::printf("(not read) ");
            });
            bool entfernt = false;
            const double entfernen = spitze(groesse, [&] {
                const Entfernung entfernung = Entfernungvorbereiten(zustand, "k");
                entfernt = entfernung.frage && Entfernungschreiben(entfernung, "Englisch.txt").geschrieben;
            });
            std::printf("%-10s %-8s %10.2f %10s\n", name, (std::to_string(mb) + " MB").c_str(), fenster,
                        entfernt ? std::to_string(entfernen).substr(0, 4).c_str() : "-");
        }
}

}  // namespace

int main() {
    const fs::path ordner = fs::temp_directory_path() / "quorvel_belegung_bench";
    fs::create_directories(ordner);
    std::printf("%-8s %10s %12s %12s %12s\n", "size", "bound keys", "best ms", "best cpu ms", "MB/s");
    for (const std::size_t mb : {1, 16}) {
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
    speicher(ordner);
    fs::remove_all(ordner);
}
