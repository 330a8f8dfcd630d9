#pragma once
// Where the program finds its data (the catalogs and the alias source) and
// where it keeps its settings file.
//
// A portable folder holds everything beside the executable and keeps the
// settings there as long as it can. An install for every user of a machine
// (a package in /usr, say) puts the data into share/quorvelrtcw beside the
// executable's folder, and each player's settings into the player's own
// configuration folder.
#include <filesystem>
#include <string_view>

struct Programmorte {
    std::filesystem::path daten;          // the folder that holds catalogs/ and the alias source
    std::filesystem::path einstellungen;  // the folder of the settings file
};

// The data folder of a system install, relative to the executable's folder.
inline constexpr std::string_view kInstallierteDaten = "../share/quorvelrtcw";
// The folder inside the player's configuration folder.
inline constexpr std::string_view kEinstellungsunterordner = "quorvelrtcw";

// The decision, given the executable's folder, whether this user may write
// there, and the player's configuration folder for the program (empty when
// there is none):
// - data: beside the executable when catalogs/ lies there (a portable folder or
//   the build folder), else the installed data folder when it holds catalogs/;
//   failing both, beside the executable (the catalog load then says so).
// - settings: beside the executable in a portable folder that already holds a
//   settings file or that may be written; else in the player's folder.
//   An install with the data apart never writes beside the executable, even
//   where it could (root in /usr/bin).
Programmorte programmorte(const std::filesystem::path& programmordner, bool programmordnerSchreibbar,
                          const std::filesystem::path& benutzerordner);

// Whether this user may create files in the folder.
bool ordnerSchreibbar(const std::filesystem::path& ordner);

// The configuration folder for the program by the XDG rules: $XDG_CONFIG_HOME
// (only an absolute path counts), else $HOME/.config, each followed by
// quorvelrtcw. Empty without either. The arguments are the variables' values,
// null when unset.
std::filesystem::path xdgEinstellungsordner(const char* xdgConfigHome, const char* heim);

// The player's configuration folder for the program on this system: the XDG
// folder on Linux, QuorvelRTCW in the roaming application-data folder on Windows.
std::filesystem::path benutzerEinstellungsordner();

// Everything together, for the executable's folder on this system.
Programmorte systemProgrammorte(const std::filesystem::path& programmordner);

// The folder of the running executable, as the system names it.
std::filesystem::path programmordner();
