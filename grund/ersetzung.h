#pragma once
// Files replaced as a whole, one or several together. The new content of each
// file is first written to a new file beside it (see dateitausch.h), which
// takes on the file's mode, owner, group and extended attributes; only when
// all are written do they take their files' places. A file with several names
// (hard links) is instead written in place, with a copy of its old text kept
// beside it until all are done, so every name sees the new text. When one
// file cannot be put in place, those already in place are put back, so the
// files are all as they were before; should even that fail, the failure names
// the file that kept its new text and where its old text lies.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grund/dateifehler.h"
#include "grund/pfad.h"

class Ersetzungssatz {
public:
    Ersetzungssatz() = default;
    ~Ersetzungssatz();  // what was written and not put in place is removed
    Ersetzungssatz(const Ersetzungssatz&) = delete;
    Ersetzungssatz& operator=(const Ersetzungssatz&) = delete;

    // Writes the new content of the file beside it. A file that the player
    // protected against writing, a folder and anything but a regular file are
    // refused. A link stays a link: the file it points to is the one replaced,
    // when linkziel follows it.
    std::optional<Dateifehler> vorbereiten(const Dateipfad& pfad, std::string_view bytes);

    // Puts every prepared file in place, in the order they were prepared:
    // all of them, or none.
    std::optional<Dateifehler> einsetzen();

private:
    struct Ersatz {
        std::string name;            // as the program names the file
        std::filesystem::path ziel;  // the file replaced
        std::filesystem::path neu;   // its new content, while not yet in place
        std::filesystem::path alt;   // the old file (or a copy of its text) kept aside while others follow
        bool vorOrt = false;         // written in place: it has several names
        std::string inhalt = {};     // in place: the new text
        std::string altInhalt = {};  // in place: the old text
    };
    // Puts the first `anzahl`, already in place, back; the failure `fehler`
    // gains the file that could not be put back, if one could not.
    void zuruecknehmen(std::size_t anzahl, Dateifehler& fehler);

    std::vector<Ersatz> ersaetze_;
};

// The file the program writes for `pfad`. A link is followed only when it
// belongs to the owner of the file it leads to (the rule Linux keeps for links
// in shared folders), so a link the player made to their own file works, while
// one that leads to another user's file, or to none, gives nothing. Windows
// keeps no such owners for links; there every link is followed.
std::optional<std::filesystem::path> linkziel(const std::filesystem::path& pfad);
