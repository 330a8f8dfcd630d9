#include "zusammenbau/befehlszeile.h"

#include <QCoreApplication>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "programm/einstellungen.h"
#include "programm/programmorte.h"
#include "programm/spielart.h"
#include "belegung/belegungsstand.h"
#include "belegung/bindausgabe.h"
#include "grund/pfad.h"
#include "spiel/spieldateien.h"
#include "zusammenbau/fensterliste.h"

namespace {

constexpr const char* kHilfe =
    "Usage: QuorvelRTCW [Qt options]\n"
    "       QuorvelRTCW --binds [GAMEFOLDER]\n"
    "       QuorvelRTCW --help\n"
    "\n"
    "Without options the program opens its start window.\n"
    "\n"
    "--binds [GAMEFOLDER]  print every key that the game binds once it has started\n"
    "                      (wolfconfig_mp.cfg, then autoexec.cfg and what it runs),\n"
    "                      one per line, sorted by key: the key as the game writes it,\n"
    "                      a tab, the command, a tab, file:line where it was set, a tab,\n"
    "                      and own (written by this program) or player. Without\n"
    "                      GAMEFOLDER the game folder of the settings. Keys are named\n"
    "                      for the in-game layout of the settings.\n"
    "--help                show this text\n";

int fehler(const std::string& text) {
    std::fprintf(stderr, "QuorvelRTCW: %s\n", text.c_str());
    return 2;
}

int binds(const std::filesystem::path& einstellungsordner, const char* ordner) {
    Programmzustand zustand;
    const Einstellungslesung eingestellt = Einstellungenlesen(einstellungsordner, zustand);
    std::string spielpfad;
    if (ordner) {
        std::filesystem::path pfad(ordner);
        std::error_code ec;
        if (!std::filesystem::is_directory(pfad, ec)) return fehler(std::string("no such folder: ") + ordner);
        spielpfad = Dateipfad(std::filesystem::absolute(pfad, ec)).name();
        if (spielpfad.empty() || spielpfad.back() != kTrenner) spielpfad += kTrenner;
    } else {
        if (eingestellt.beschaedigt)
            return fehler("line " + std::to_string(*eingestellt.beschaedigt) + " of the settings file " +
                          Dateipfad(programmdatei(einstellungsordner, kEinstellungsdatei)).name() +
                          " is damaged; name the game folder: QuorvelRTCW --binds GAMEFOLDER");
        if (!eingestellt || zustand.Spielpfad == kNichts)
            return fehler("no game folder is set; name one: QuorvelRTCW --binds GAMEFOLDER");
        spielpfad = zustand.Spielpfad;
        std::error_code ec;
        if (!std::filesystem::is_directory(nativerPfad(spielpfad), ec))
            return fehler("the game folder of the settings is missing: " + spielpfad);
    }
    const Belegungsstand stand = Belegunglesen(spielpfad, spielartAus(zustand.Tastatur), einstellungsordner,
                                               eigeneBefehle(fensterliste()));
    if (stand.fehler) return fehler(stand.fehler->pfad + ": " + stand.fehler->grund);
    if (const auto meldung = Belegungsfehler(stand, spielpfad + std::string(kWolfconfig), "Englisch.txt"))
        return fehler(meldung->text);
    const std::string text = Bindausgabe(stand);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 2;
}

}  // namespace

std::optional<int> Befehlszeile(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    const std::string_view option = argv[1];
    if (option == "--help" || option == "-h") {
        std::fputs(kHilfe, stdout);
        return 0;
    }
    if (option != "--binds") return std::nullopt;
    if (argc > 3) return fehler("--binds takes at most one game folder");
    QCoreApplication anwendung(argc, argv);
    const auto orte = systemProgrammorte(
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String()).make_preferred());
    return binds(orte.einstellungen, argc == 3 ? argv[2] : nullptr);
}
