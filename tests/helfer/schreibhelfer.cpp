// A second instance of the program's writing, for the tests that need two
// processes: one that holds a file's lock, one that appends while the test
// saves, one that ends itself at a given step of a write, as a kill would,
// and one that puts in order what such a write left, as the next start does.
//
//   schreibhelfer sperren PFAD BEREIT FREI       holds the lock of PFAD; BEREIT appears once it
//                                                 does, and it lets go when FREI appears
//   schreibhelfer anhaengen PFAD ANZAHL PROTOKOLL appends ANZAHL lines one by one; PROTOKOLL
//                                                 lists the number of each line that landed
//   schreibhelfer abbrechen SCHRITT ART ...       ends at the SCHRITT-th step of the write
//                                                 (exit code 86), or writes to the end (0):
//       ersetzen PFAD TEXT | anhaengen PFAD TEXT | namen SPIELORDNER NAME NAME ...
//   schreibhelfer aufraeumen ORDNER BEREIT PROTOKOLL   repairs ORDNER, waiting up to a minute for
//                                                 each lock; BEREIT appears once it has found what
//                                                 to repair, PROTOKOLL lists its steps, a line each
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "grund/aufraeumen.h"
#include "programm/programmzustand.h"
#include "grund/schreibschritte.h"
#include "grund/schreibsperre.h"
#include "grund/textdatei.h"
#include "platform/scriptmelder.h"
#include "scripts/eingabe.h"
#include "scripts/namensscriptschreiben.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

namespace fs = std::filesystem;

namespace {

constexpr int kAbgebrochen = 86;

// The arguments as paths: on Windows from the wide command line, so that a
// name outside the ANSI code page arrives whole.
std::vector<fs::path> argumente(int argc, char** argv) {
    std::vector<fs::path> liste;
#ifdef _WIN32
    (void)argv;
    int anzahl = 0;
    wchar_t** weit = CommandLineToArgvW(GetCommandLineW(), &anzahl);
    for (int i = 1; i < anzahl; ++i) liste.emplace_back(weit[i]);
    LocalFree(weit);
#else
    for (int i = 1; i < argc; ++i) liste.emplace_back(argv[i]);
#endif
    (void)argc;
    return liste;
}

std::string text(const fs::path& pfad) { return Dateipfad(pfad).name(); }

int schritteBisZumEnde = 0;
void beobachte(std::string_view) {
    if (--schritteBisZumEnde == 0) std::_Exit(kAbgebrochen);
}

bool warteAuf(const fs::path& datei) {
    for (int i = 0; i < 6000; ++i) {
        if (fs::exists(datei)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

int sperren(const std::vector<fs::path>& a) {
    Schreibsperre sperre;
    if (sperre.nehmen(a.at(1))) return 1;
    std::ofstream(a.at(2)) << "bereit";
    return warteAuf(a.at(3)) ? 0 : 2;
}

int anhaengenViele(const std::vector<fs::path>& a) {
    const int anzahl = std::stoi(a.at(2).string());
    std::string protokoll;
    for (int i = 0; i < anzahl; ++i)
        if (!anhaengen(a.at(1), "bind h" + std::to_string(i) + " \"say Helfer\"\r\n"))
            protokoll += std::to_string(i) + "\n";
    std::ofstream(a.at(3), std::ios::binary) << protokoll;
    return 0;
}

fs::path bereitDatei;
void meldeBereit(std::string_view schritt) {
    if (schritt == "leftovers found") std::ofstream(bereitDatei) << "bereit";
}

int aufraeumen(const std::vector<fs::path>& a) {
    bereitDatei = a.at(2);
    setzeSchrittbeobachter(meldeBereit);
    std::string protokoll;
    for (const Aufraeumschritt& schritt : Aufraeumen(a.at(1), {}, std::chrono::minutes(1)))
        protokoll += std::to_string(static_cast<int>(schritt.art)) + "\t" + schritt.datei + "\t" + schritt.kopie + "\n";
    std::ofstream(a.at(3), std::ios::binary) << protokoll;
    return 0;
}

int abbrechen(const std::vector<fs::path>& a) {
    schritteBisZumEnde = std::stoi(a.at(1).string());
    setzeSchrittbeobachter(beobachte);
    const std::string art = a.at(2).string();
    if (art == "ersetzen") return ersetzen(a.at(3), text(a.at(4))) ? 1 : 0;
    if (art == "anhaengen") return anhaengen(a.at(3), text(a.at(4))) ? 1 : 0;
    if (art == "namen") {
        Programmzustand zustand;
        zustand.Spielpfad = text(a.at(3)) + kTrenner;
        zustand.Catalogdatei = "Englisch.txt";
        std::array<Eingabe, 5> namen;
        const int anzahl = static_cast<int>(a.size()) - 4;
        for (int i = 0; i < anzahl; ++i) namen[static_cast<std::size_t>(i)] = eingabe(text(a.at(4 + i)));
        // The question, and Yes to the keys that an earlier set bound already.
        Scriptmelder melder{IDYES, IDYES, IDYES};
        const auto keinSpiel = [] { return std::vector<std::string>{}; };
        if (Namensscriptschreiben(melder, keinSpiel, zustand, anzahl, namen, eingabe("F5"), eingabe("F6"))) return 0;
        for (const Meldung& meldung : melder.meldungen) std::fprintf(stderr, "%s\n", meldung.text.c_str());
        return 1;
    }
    return 3;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<fs::path> a = argumente(argc, argv);
    if (a.empty()) return 3;
    const std::string was = a[0].string();
    if (was == "sperren") return sperren(a);
    if (was == "anhaengen") return anhaengenViele(a);
    if (was == "abbrechen") return abbrechen(a);
    if (was == "aufraeumen") return aufraeumen(a);
    return 3;
}
