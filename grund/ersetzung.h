#pragma once
// Files replaced as a whole, one or several together. The new content of each
// file is first written to a new file beside it (see dateitausch.h), which
// takes on the file's mode, owner and group; only when all are written do they
// take their files' places. When one cannot, those already in place are put
// back, so the files are all as they were before.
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
    // refused. A link stays a link: the file it points to is the one replaced.
    std::optional<Dateifehler> vorbereiten(const Dateipfad& pfad, std::string_view bytes);

    // Puts every prepared file in place, in the order they were prepared:
    // all of them, or none.
    std::optional<Dateifehler> einsetzen();

private:
    struct Ersatz {
        std::string name;            // as the program names the file
        std::filesystem::path ziel;  // the file replaced
        std::filesystem::path neu;   // its new content, while not yet in place
        std::filesystem::path alt;   // the old file kept aside while others follow
    };
    void zuruecknehmen(std::size_t anzahl);  // the first `anzahl`, already in place

    std::vector<Ersatz> ersaetze_;
};

// The file the program writes for `pfad`: a link the player made is followed.
std::filesystem::path linkziel(const std::filesystem::path& pfad);
