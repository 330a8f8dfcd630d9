#pragma once
// The settings file quorvel_rtcw.cfg: game directory, in-game layout and
// catalog file name, one per line. Its folder (programm/programmorte) is beside the
// program or in the player's configuration folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "programm/programmzustand.h"
#include "grund/textdatei.h"

inline constexpr std::string_view kEinstellungsdatei = "quorvel_rtcw.cfg";

// No setting is longer, a path included; a longer line makes the file unusable
// (it is not held in memory), as any other damage does.
inline constexpr std::size_t kLaengsteEinstellung = 32 * 1024;

// What reading the settings found: true when they are in the state.
struct Einstellungslesung {
    bool gelesen = false;
    // The line (1: the game folder, 3: the catalog) that holds a NUL or another
    // control character. The file is damaged, and that line's value is not
    // taken: a path cut at a NUL would name another file.
    std::optional<int> beschaedigt;
    explicit operator bool() const { return gelesen; }
};

// Reads the settings into the state; each value is stored as soon as it is
// read and found sound. Not read when the file is missing or unusable, or
// damaged (then the line says which). Shows nothing.
Einstellungslesung Einstellungenlesen(const std::filesystem::path& einstellungsordner, Programmzustand& zustand);

// Makes the folder first when it is missing (see einstellungsordnerAnlegen).
std::optional<Dateifehler> Einstellungenschreiben(const std::filesystem::path& einstellungsordner,
                                                  std::string_view zeile1, std::string_view zeile2,
                                                  std::string_view zeile3);

// Makes the settings folder when it is missing, with every folder above it
// (see ordneranlage.h): the last one for this user alone, as the XDG rules
// ask; a portable folder is there already.
std::optional<Dateifehler> einstellungsordnerAnlegen(const std::filesystem::path& ordner);

// A number as the platform's numeric print writes it: a blank in place of the
// sign (or the minus), the digits, one blank after them.
std::string zahlDruckform(int zahl);

// Blanks around an optional minus and decimal digits, from -32768 to 32767.
std::optional<std::int16_t> ganzzahl(std::string_view feld);
