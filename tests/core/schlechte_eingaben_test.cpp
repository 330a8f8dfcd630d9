// Every file the program reads, given bytes no player means to give it: the
// settings file, a catalog, the alias copy and the game's two files. No reader
// crashes or hangs, each gives its ordinary answer for an unusable file, and
// the readers that need only a stream hold only a buffer's worth of it: each
// runs in a child process (on Windows in the test's own) whose peak memory is
// compared with its memory at the start.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>

#include "programm/catalog.h"
#include "programm/einstellungen.h"
#include "spiel/spielordner.h"
#include "capture/bindkonflikt.h"
#include "core/schlechte_eingaben.h"
#include "core/testdateien.h"

#ifdef __linux__
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#elif defined(_WIN32)
#include <windows.h>
#include <psapi.h>
#endif

namespace {

// A stream needs a buffer, a found line and a few texts; a whole file of these
// sizes would be far more.
constexpr long kGroessterZuwachsKiB = 24 * 1024;

struct Lauf {
    int ergebnis = 0;
    long zuwachsKiB = 0;  // how far the peak memory rose above the memory at the start
};

#ifdef __linux__
long residentKiB() {
    long seiten = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &seiten, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Runs `arbeit` in a child process, at most two minutes.
std::optional<Lauf> gemessenerLauf(const std::function<int()>& arbeit) {
    int rohr[2];
    if (pipe(rohr) != 0) return std::nullopt;
    const pid_t kind = fork();
    if (kind == 0) {
        close(rohr[0]);
        const long vorher = residentKiB();
        const int ergebnis = arbeit();
        rusage verbrauch{};
        getrusage(RUSAGE_SELF, &verbrauch);
        const long werte[2] = {ergebnis, verbrauch.ru_maxrss - vorher};
        const bool geschrieben = write(rohr[1], werte, sizeof werte) == static_cast<ssize_t>(sizeof werte);
        _exit(geschrieben ? 0 : 1);
    }
    close(rohr[1]);
    long werte[2] = {0, 0};
    pollfd warten{rohr[0], POLLIN, 0};
    const bool fertig = poll(&warten, 1, 120'000) == 1 && read(rohr[0], werte, sizeof werte) == sizeof werte;
    close(rohr[0]);
    if (!fertig) kill(kind, SIGKILL);
    int status = 0;
    waitpid(kind, &status, 0);
    if (!fertig || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return Lauf{static_cast<int>(werte[0]), werte[1]};
}
#elif defined(_WIN32)
// Windows has no fork: the reader runs in the test's own process, which CTest
// starts for this one test. Its growth is how far it raised the process's peak
// working set above the working set at its start; one that stayed under the
// peak of what ran before it raised nothing.
std::optional<Lauf> gemessenerLauf(const std::function<int()>& arbeit) {
    PROCESS_MEMORY_COUNTERS vorher{};
    PROCESS_MEMORY_COUNTERS nachher{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &vorher, sizeof vorher)) return std::nullopt;
    const int ergebnis = arbeit();
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &nachher, sizeof nachher)) return std::nullopt;
    const bool hoeher = nachher.PeakWorkingSetSize > vorher.PeakWorkingSetSize;
    return Lauf{ergebnis, hoeher ? static_cast<long>((nachher.PeakWorkingSetSize - vorher.WorkingSetSize) / 1024) : 0};
}
#endif

// A message box that is only counted; the conflict question is answered Yes.
struct Zaehler : Meldungsgeber {
    int anzahl = 0;
    int melde(const Meldung&) override {
        ++anzahl;
        return IDYES;
    }
};

struct Leser {
    const char* name;
    const char* datei;  // which file of the program's or the game's folder the input becomes
    std::function<int(TempOrdner& programm, TempOrdner& spiel)> lies;
};

// 1 when the file counts as usable (found, read), 0 when not.
const Leser kLeser[] = {
    {"settings", "quorvel_rtcw.cfg",
     [](TempOrdner& programm, TempOrdner&) {
         Programmzustand zustand;
         return Einstellungenlesen(programm.wurzel(), zustand) ? 1 : 0;
     }},
    {"catalog", "catalogs/Deutsch.txt",
     [](TempOrdner& programm, TempOrdner&) {
         std::array<std::string, kCatalogZeilen> catalog;
         return int{catalogLesen(catalogpfad(programm.wurzel(), "Deutsch.txt"), catalog)};
     }},
    {"alias copy", "bindalias_rtcw.cfg",
     [](TempOrdner&, TempOrdner& spiel) { return int{Aliasversionlesen(spiel.pfad("bindalias_rtcw.cfg")) == kAliasversion}; }},
    {"autoexec.cfg", "autoexec.cfg",
     [](TempOrdner&, TempOrdner& spiel) { return int{Autoexecpruefen(spiel.pfad("autoexec.cfg")).value_or(false)}; }},
    {"wolfconfig_mp.cfg", "wolfconfig_mp.cfg",
     [](TempOrdner&, TempOrdner& spiel) {
         Programmzustand zustand;
         zustand.Spielpfad = spiel.spielpfad();
         // The last block is cut short before its line end, so the game reads
         // the final bind of k as more words of MOUSE1's bind.
         Zaehler fragen;
         Bindkonflikt(zustand, "MOUSE1", fragen);
         return fragen.anzahl;
     }},
};

// What each reader makes of each input: the 200 MB of game lines bind MOUSE1
// and end in the exec line; no input is a catalog of 91 lines.
int erwartet(const std::string& leser, const std::string& eingabe) {
    if ((leser == "autoexec.cfg" || leser == "wolfconfig_mp.cfg") && eingabe == "200 MB of game lines") return 1;
    return 0;
}

class SchlechteEingaben : public ::testing::TestWithParam<SchlechteEingabe> {};

TEST_P(SchlechteEingaben, JederLeserBleibtStehenUndHaeltNurEinenPuffer) {
    TempOrdner programm;
    TempOrdner spiel;
    std::filesystem::create_directory(programm.pfad("catalogs"));
    const std::string vorlage = spiel.pfad("eingabe");
    GetParam().schreibe(vorlage);

    for (const Leser& leser : kLeser) {
        SCOPED_TRACE(leser.name);
        const bool imProgramm = std::string(leser.datei).find(".txt") != std::string::npos ||
                                std::string(leser.datei) == "quorvel_rtcw.cfg";
        const std::string pfad = (imProgramm ? programm : spiel).pfad(leser.datei);
        std::filesystem::rename(vorlage, pfad);

        const auto lauf = gemessenerLauf([&] { return leser.lies(programm, spiel); });
        ASSERT_TRUE(lauf) << "crashed or did not finish in two minutes";
        EXPECT_EQ(lauf->ergebnis, erwartet(leser.name, GetParam().name));
#ifndef __SANITIZE_ADDRESS__  // the sanitizer's own bookkeeping grows with every allocation
        EXPECT_LT(lauf->zuwachsKiB, kGroessterZuwachsKiB);
#endif
        std::filesystem::rename(pfad, vorlage);
    }
}

INSTANTIATE_TEST_SUITE_P(Alle, SchlechteEingaben, ::testing::ValuesIn(kSchlechteEingaben),
                         [](const auto& info) { return testname(info.param); });

TEST(SchlechteEingaben, AliasquelleMitBlanksAmEndeWirdKopiert) {
    // Blanks after the last line are no field of their own.
    TempOrdner ordner;
    const std::string version(kAliasversion);
    const std::string quelle = ordner.datei("quelle.cfg", version + "\r\nset a \"b\"\r\n   ");
    ASSERT_FALSE(Aliaskopieren(quelle, ordner.pfad("kopie.cfg")));
    EXPECT_EQ(lies(ordner.pfad("kopie.cfg")), version + "\r\nset a \"b\"\r\n");
}

}  // namespace
