#pragma once
// Why a file could not be read or written, as the program reports it.
#include <string>
#include <string_view>
#include <vector>

// What the program did with what an interrupted write of its own had left
// beside a file (see aufraeumen.h). Names in Windows-1252, as in a message.
struct Aufraeumschritt {
    enum class Art {
        Zurueckgelegt,  // the file's old text was put back from the copy
        KopieEntfernt,  // the file is whole; the copy of its old text was removed
        NeueEntfernt,   // the file had just been created by the write and was removed
        NichtZurueck,   // the old text could not be put back; the copy stays
        KopieBehalten,  // the file could not be proven whole, or the copy is not whole; the copy stays
    } art;
    std::string datei;
    std::string kopie = {};  // the copy of the old text
    std::string grund = {};  // NichtZurueck: the system's message
    bool operator==(const Aufraeumschritt&) const = default;
};

// A file of a set that kept its new text when the set could not be put back,
// and where its old text lies.
struct NichtZurueckgesetzt {
    std::string datei;
    std::string altLiegt;
    bool operator==(const NichtZurueckgesetzt&) const = default;
};

// Why a file could not be read or written: the file and the system's reason.
struct Dateifehler {
    enum class Art {
        System,       // the system refused: `grund` says why
        Gesperrt,     // another instance of the program was writing the file
        Aufgeraeumt,  // nothing was written: what an interrupted write had left was put in order first
        Ordner,       // a folder stands where the file belongs
    };
    std::string pfad;   // Windows-1252, as the program names the file
    std::string grund;  // the system's message
    // When a set of files could not be put back as it was after this failure:
    // every file that kept its new text, with where its old text lies.
    std::vector<NichtZurueckgesetzt> nichtZurueck = {};
    Art art = Art::System;
    std::vector<Aufraeumschritt> aufgeraeumt = {};  // Aufgeraeumt: what was done
};

// The failure of the file with the system's message for `fehlernummer` (an
// errno value; 0 counts as an input/output error); EISDIR is a folder.
Dateifehler dateifehler(std::string_view pfad, int fehlernummer);

// The reason given for a device or pipe where a text file belongs.
inline constexpr std::string_view kKeineDatei = "Not a regular file";

// The reason given for a link that the program does not follow: it leads to
// a file of another owner, or to none.
inline constexpr std::string_view kFremderLink = "A link to a file of another owner, or to no file";
