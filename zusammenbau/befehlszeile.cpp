/*
 * Handles the command line before any window opens: Befehlszeile answers --help itself, passes
 * arguments without --binds to fensterargumente, and runs binds when --binds is present. It
 * returns an empty result when the arguments pass the window's check, otherwise the exit status:
 * 0, 2 for an error, or 3 for binds printed with unreadable files. binds reads the settings, takes
 * the game folder either from the argument through genannterOrdner or from the settings, reads the
 * bindings and writes them to standard output through Bindausgabe. Every message goes to standard
 * error through fehler, which returns 2 so that callers can return its result directly.
 */
#include "zusammenbau/befehlszeile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "programm/einstellungen.h"
#include "programm/programmorte.h"
#include "programm/spielart.h"
#include "belegung/belegungsstand.h"
#include "belegung/bindausgabe.h"
#include "grund/cp1252.h"
#include "grund/pfad.h"
#include "spiel/spieldateien.h"
#include "zusammenbau/fensterliste.h"

namespace {

#ifdef _WIN32
// The usage line names Qt's options only where the window is a Qt one.
#define QUORVEL_FENSTEROPTIONEN ""
#else
#define QUORVEL_FENSTEROPTIONEN " [Qt options]"
#endif

constexpr const char* kAufruf =
    "Usage: QuorvelRTCW" QUORVEL_FENSTEROPTIONEN "\n"
    "       QuorvelRTCW --binds [GAMEFOLDER]\n"
    "       QuorvelRTCW --help\n";

constexpr const char* kHilfe =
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
    "                      The output is UTF-8 (the game's files are Windows-1252),\n"
    "                      exactly four fields a line. Within a field a backslash is\n"
    "                      written \\\\, a tab \\t, CR \\r, LF \\n, and every other\n"
    "                      control byte and each byte that Windows-1252 leaves\n"
    "                      undefined \\xNN (two lower-case hex digits).\n"
    "                      GAMEFOLDER must be a folder: the path of a file is refused.\n"
    "                      Exit status: 0 the binds are printed; 2 an error, named on\n"
    "                      standard error, and nothing printed (a wrong command line,\n"
    "                      a missing folder or a file's path, no game folder set,\n"
    "                      wolfconfig_mp.cfg unreadable or above 16 MiB); 3 the binds\n"
    "                      are printed, but autoexec.cfg or a file it runs exists and\n"
    "                      could not be read: each such file is named on standard\n"
    "                      error, and its binds are missing, as they are in the game.\n"
    "--help                show this text\n"
    "\n"
#ifdef _WIN32
    "Any other option, a second GAMEFOLDER, or an argument without --binds is a\n"
    "usage error: a short usage on standard error, exit 2.\n";
#else
    "Qt options are Qt's own options for the window (-platform NAME, -style NAME,\n"
    "-reverse, ...). Any other option, a second GAMEFOLDER, or an argument\n"
    "without --binds is a usage error: a short usage on standard error, exit 2.\n";
#endif

// An error of the command line: the error, the usage, exit 2.
constexpr int kFehler = 2;
// The binds are printed, but a file of the game's start could not be read.
constexpr int kUnvollstaendig = 3;

// Prints the message with the program's name and gives back 2; aufruffehler adds the short usage.
int fehler(const std::string& text) {
    std::fprintf(stderr, "QuorvelRTCW: %s\n", text.c_str());
    return kFehler;
}

int aufruffehler(const std::string& text) {
    fehler(text);
    std::fputs(kAufruf, stderr);
    return kFehler;
}

#ifdef _WIN32

// The Win32 window takes no argument.
std::optional<int> fensterargumente(const std::vector<std::string_view>& argumente) {
    // The Win32 window takes no argument at all: any argument is an error, and only the first one
    // is named.
    if (argumente.empty()) return std::nullopt;
    return aufruffehler("unexpected argument: " + std::string(argumente.front()));
}

#else

// Qt's own options for the window (Qt takes them with one dash or two), and
// whether the next argument is the option's value.
struct QtOption {
    std::string_view name;
    bool wert;
};
// A true wert means the option takes the next argument as its value, as in -platform offscreen.
constexpr QtOption kQtOptionen[] = {
    {"platform", true},   {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},   {"qwindowtitle", true},  {"geometry", true},
    {"icon", true},       {"title", true},              {"display", true},       {"name", true},
    {"visual", true},     {"session", true},            {"style", true},         {"stylesheet", true},
    {"reverse", false},   {"testability", false},       {"widgetcount", false},  {"nograb", false},
    {"dograb", false},
};
// Qt's options that carry their value after `=`.
constexpr std::string_view kQtMitGleich[] = {"style", "stylesheet", "qmljsdebugger"};

// Whether the window's arguments are all Qt's options and the program's own;
// a usage error when not.
std::optional<int> fensterargumente(const std::vector<std::string_view>& argumente) {
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string_view argument = argumente[i];
        // --prozesse=… passes without any check.
        if (argument.starts_with("--prozesse=")) continue;
        std::string_view name = argument;
        // Strips one dash of two, so --style and -style are both checked as -style; an argument
        // without a dash, or a bare - (which is also what -- becomes), is an unexpected argument.
        if (name.starts_with("--")) name.remove_prefix(1);
        if (!name.starts_with('-') || name.size() < 2)
            return aufruffehler("unexpected argument: " + std::string(argument));
        name.remove_prefix(1);
        // The name=value form is only for the names in kQtMitGleich: -style=fusion passes,
        // -platform=xcb is an unknown option.
        if (const std::size_t gleich = name.find('='); gleich != std::string_view::npos) {
            if (std::find(std::begin(kQtMitGleich), std::end(kQtMitGleich), name.substr(0, gleich)) ==
                std::end(kQtMitGleich))
                return aufruffehler("unknown option: " + std::string(argument));
            continue;
        }
        const auto option = std::find_if(std::begin(kQtOptionen), std::end(kQtOptionen),
                                         [name](const QtOption& o) { return o.name == name; });
        if (option == std::end(kQtOptionen)) return aufruffehler("unknown option: " + std::string(argument));
        // An option with a value skips the next argument; if there is none, as for a trailing
        // -platform, the option needs a value.
        if (option->wert && ++i >= argumente.size())
            return aufruffehler(std::string(argument) + " needs a value");
    }
    return std::nullopt;
}

#endif

// The game folder named on the command line, as the game's paths are kept:
// Windows-1252, ending in the separator. A message when there is none.
struct Ordnerwahl {
    std::string spielpfad;
    std::string fehler;
};

Ordnerwahl genannterOrdner(const char* ordner) {
    namespace fs = std::filesystem;
    // The arguments are UTF-8 (on Windows the main function makes them so).
    const fs::path pfad(reinterpret_cast<const char8_t*>(ordner));
    std::error_code ec;
    // Status with an error code never throws: a missing path gives not_found, and a status that
    // could not be read gives none.
    const fs::file_type art = fs::status(pfad, ec).type();
    if (art == fs::file_type::not_found || art == fs::file_type::none)
        return {{}, std::string("no such folder: ") + ordner};
    if (art != fs::file_type::directory)
        return {{},
                std::string("not a folder: ") + ordner +
                    "; --binds takes the game folder that holds wolfconfig_mp.cfg: QuorvelRTCW --binds GAMEFOLDER"};
    std::u16string name;
    try {
        name = fs::absolute(pfad, ec).u16string();
    } catch (const fs::filesystem_error&) {
        return {{}, std::string("the folder's name is not in the system's character set: ") + ordner};
    }
    // The conversion reports the first character that Windows-1252 cannot hold, which is named in
    // the message.
    const Cp1252Umwandlung umgewandelt = utf16ZuCp1252(name);
    if (umgewandelt.ungueltig)
        return {{}, "the folder's path holds the character " + zeichenname(*umgewandelt.ungueltig) +
                        ", which the game's paths (Windows-1252) cannot hold: " + ordner};
    Ordnerwahl wahl{umgewandelt.bytes, {}};
    // A trailing separator, so that appending kWolfconfig yields the file inside the folder.
    if (wahl.spielpfad.empty() || wahl.spielpfad.back() != kTrenner) wahl.spielpfad += kTrenner;
    return wahl;
}

int binds(const std::filesystem::path& einstellungsordner, const char* ordner) {
    Programmzustand zustand;
    // The settings are always read, even with a named folder, because their keyboard layout
    // decides how keys are named.
    const Einstellungslesung eingestellt = Einstellungenlesen(einstellungsordner, zustand);
    std::string spielpfad;
    if (ordner) {
        const Ordnerwahl wahl = genannterOrdner(ordner);
        if (!wahl.fehler.empty()) return fehler(wahl.fehler);
        spielpfad = wahl.spielpfad;
    } else {
        // A damaged settings file only matters when the folder must come from it.
        if (eingestellt.beschaedigt)
            return fehler("line " + std::to_string(*eingestellt.beschaedigt) + " of the settings file " +
                          cp1252ZuUtf8(Dateipfad(programmdatei(einstellungsordner, kEinstellungsdatei)).name()) +
                          " is damaged; name the game folder: QuorvelRTCW --binds GAMEFOLDER");
        if (!eingestellt || zustand.Spielpfad == kNichts)
            return fehler("no game folder is set; name one: QuorvelRTCW --binds GAMEFOLDER");
        spielpfad = zustand.Spielpfad;
        std::error_code ec;
        // The Windows-1252 path is turned into a native one before it is checked for a folder.
        if (!std::filesystem::is_directory(nativerPfad(spielpfad), ec))
            return fehler("the game folder of the settings is missing: " + cp1252ZuUtf8(spielpfad));
    }
    const std::string wolfconfig = spielpfad + std::string(kWolfconfig);
    const Belegungsstand stand = Belegunglesen(spielpfad, spielartAus(zustand.Tastatur), einstellungsordner,
                                               eigeneBefehle(fensterliste()));
    // Each failure below returns 2 before anything is printed, so the output is either complete or
    // empty.
    if (stand.fehler) return fehler(cp1252ZuUtf8(stand.fehler->pfad) + ": " + stand.fehler->grund);
    if (stand.zuGross)
        return fehler(cp1252ZuUtf8(wolfconfig) + " is " + std::to_string(*stand.zuGross) +
                      " bytes large; --binds reads configuration files of up to " +
                      std::to_string(kBelegungHoechstgroesse) + " bytes (the game's own holds a few kilobytes)");
    if (const auto meldung = Belegungsfehler(stand, wolfconfig, "Englisch.txt")) return fehler(cp1252ZuUtf8(meldung->text));
    const std::string text = Bindausgabe(stand);
    // The whole text goes out in one write; a failed flush is exit 2 even though some of it may
    // have reached the output.
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0) return kFehler;
    // Unreadable files are named only after the binds are printed, and they turn the exit status
    // into 3.
    for (const Dateifehler& unlesbar : stand.unlesbar)
        fehler(cp1252ZuUtf8(unlesbar.pfad) + ": " + unlesbar.grund + "; the binds it would set are not listed");
    return stand.unlesbar.empty() ? 0 : kUnvollstaendig;
}

}  // namespace

std::optional<int> Befehlszeile(int argc, char** argv) {
    // Skips the program's name; with argc 0 the vector is empty instead of starting past the end.
    const std::vector<std::string_view> argumente(argv + std::min(argc, 1), argv + argc);
    const auto hat = [&argumente](std::string_view option) {
        return std::find(argumente.begin(), argumente.end(), option) != argumente.end();
    };
    // Help wins over every other argument, even a wrong one.
    if (hat("--help") || hat("-h")) {
        std::fputs(kAufruf, stdout);
        std::fputs(kHilfe, stdout);
        return 0;
    }
    if (!hat("--binds")) return fensterargumente(argumente);
    const char* ordner = nullptr;
    // Any dash argument other than --binds is refused here, Qt's options too, and a second folder
    // is a usage error.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--binds") continue;
        if (argument.starts_with('-')) return aufruffehler("unknown option for --binds: " + std::string(argument));
        if (ordner) return aufruffehler("--binds takes at most one game folder");
        ordner = argv[i];
    }
    return binds(systemProgrammorte(programmordner()).einstellungen, ordner);
}
