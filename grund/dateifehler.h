#pragma once
// Why a file could not be read or written, as the program reports it.
#include <string>
#include <string_view>

// Why a file could not be read or written: the file and the system's reason.
struct Dateifehler {
    std::string pfad;   // Windows-1252, as the program names the file
    std::string grund;  // the system's message
    // When a set of files could not be put back as it was after this failure:
    // the file that kept its new text, and where its old text lies.
    std::string nichtZurueck = {};
    std::string altLiegt = {};
};

// The failure of the file with the system's message for `fehlernummer` (an
// errno value; 0 counts as an input/output error).
Dateifehler dateifehler(std::string_view pfad, int fehlernummer);

// The reason given for a device or pipe where a text file belongs.
inline constexpr std::string_view kKeineDatei = "Not a regular file";

// The reason given for a link that the program does not follow: it leads to
// a file of another owner, or to none.
inline constexpr std::string_view kFremderLink = "A link to a file of another owner, or to no file";
