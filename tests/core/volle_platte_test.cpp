// A disk that fills up in the middle of a write, on ordinary files: the
// process may write files only up to a given size (RLIMIT_FSIZE), so the first
// bytes of a write land and the rest fails, as on a full disk. Every file must
// end exactly as it was. Each case runs in a child process that alone has the
// limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "programm/einstellungen.h"
#include "spiel/spielordner.h"
#include "grund/textdatei.h"
#include "core/testdateien.h"

#ifdef __linux__
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// Windows limits the size of no process's files: there a disk fills up only
// on a volume of its own. Its write failures are a file held open by another
// program and a read-only file (windowsdateien_test).
constexpr const char* kOhneGrenze = "Windows has no limit on the size of a process's files";

// The exit code of `arbeit`, run where files cannot grow beyond `bytes`;
// nothing where no such limit can be set.
#ifdef __linux__
std::optional<int> mitGrenze(std::uintmax_t bytes, const std::function<int()>& arbeit) {
    const pid_t kind = fork();
    if (kind == 0) {
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
        const rlimit grenze{bytes, bytes};
        _exit(setrlimit(RLIMIT_FSIZE, &grenze) == 0 ? arbeit() : 99);
    }
    int status = 0;
    waitpid(kind, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}
#else
std::optional<int> mitGrenze(std::uintmax_t, const std::function<int()>&) { return std::nullopt; }
#endif

const std::string kAlt = [] {
    std::string text;
    for (int i = 0; i < 200; ++i) text += "bind F" + std::to_string(i) + " \"say alt\"\n";
    return text;
}();

// Also the line end put first after a last line that lacked it.
TEST(VollePlatte, AnhaengenNimmtZurueckWasSchonGeschriebenWar) {
    for (const std::string& alt : {kAlt, kAlt.substr(0, kAlt.size() - 1)}) {
        TempOrdner ordner;
        const std::string pfad = ordner.datei("wolfconfig_mp.cfg", alt);
        const auto ergebnis = mitGrenze(alt.size() + 7, [&] {
            const auto fehler = anhaengen(pfad, "bind \"k\" \"vstr gren\"\r\n");
            return fehler && fehler->pfad == pfad && !fehler->grund.empty() ? 0 : 1;
        });
        if (!ergebnis) GTEST_SKIP() << kOhneGrenze;
        EXPECT_EQ(*ergebnis, 0) << "the failure was not reported";
        EXPECT_EQ(lies(pfad), alt);
    }
}

TEST(VollePlatte, ErsetzenLaesstDieAlteDateiUndKeinenRestStehen) {
    TempOrdner ordner;
    const std::string pfad = ordner.datei("autoexec.cfg", kAlt);
    const auto ergebnis = mitGrenze(kAlt.size() / 2, [&] { return ersetzen(pfad, kAlt + kAlt) ? 0 : 1; });
    if (!ergebnis) GTEST_SKIP() << kOhneGrenze;
    EXPECT_EQ(*ergebnis, 0) << "the failure was not reported";
    EXPECT_EQ(lies(pfad), kAlt);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.wurzel()), {}), 1);
}

TEST(VollePlatte, EinstellungenBleibenWieSieWaren) {
    TempOrdner ordner;
    const std::string alt = "/spiel/main/\r\n0\r\nDeutsch.txt\r\n";
    ordner.datei("quorvel_rtcw.cfg", alt);
    const std::string langerPfad = "/" + std::string(200, 'x') + "/main/";
    const auto ergebnis = mitGrenze(alt.size(), [&] {
        return Einstellungenschreiben(ordner.wurzel(), langerPfad, " 1 ", "Englisch.txt") ? 0 : 1;
    });
    if (!ergebnis) GTEST_SKIP() << kOhneGrenze;
    EXPECT_EQ(*ergebnis, 0) << "the failure was not reported";
    EXPECT_EQ(lies(ordner.pfad("quorvel_rtcw.cfg")), alt);
}

TEST(VollePlatte, ExeczeileFuerAutoexecWirdGemeldet) {
    struct Merker : Meldungsgeber {
        std::vector<std::string> texte;
        int melde(const Meldung& m) override {
            texte.push_back(m.text + "|" + m.titel.value_or(""));
            return IDOK;
        }
    };
    TempOrdner programm;
    TempOrdner spiel;
    programm.datei("bindalias_rtcw.cfg", std::string(kAliasversion) + "\r\n");
    const std::string autoexec = spiel.datei("autoexec.cfg", kAlt);
    const auto ergebnis = mitGrenze(kAlt.size() + 5, [&] {
        Programmzustand zustand;
        zustand.Spielpfad = spiel.spielpfad();
        for (std::size_t i = 0; i < zustand.Catalog.size(); ++i) zustand.Catalog[i] = "D" + std::to_string(i);
        Merker meldungen;
        Spielordnervorbereitung(zustand, programm.wurzel(), meldungen);
        return meldungen.texte == std::vector<std::string>{"D48|", "D50|D51"} ? 0 : 1;
    });
    if (!ergebnis) GTEST_SKIP() << kOhneGrenze;
    EXPECT_EQ(*ergebnis, 0) << "not the notice, then the start script's error";
    EXPECT_EQ(lies(autoexec), kAlt);
    EXPECT_FALSE(gibtEs(spiel.pfad("bindalias_rtcw.cfg")));
}

}  // namespace
