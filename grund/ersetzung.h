#pragma once
// Files replaced as a whole, one or several together. Each file's lock is
// taken first (schreibsperre.h) and held until all are done. The new content
// of each file is written to a new file beside it (see dateitausch.h), which
// takes on the file's mode, owner, group and extended attributes; only when
// all are written do they take their files' places. A file with several names
// (hard links) is instead written in place, with a copy of its old text kept
// beside it until all are done, so every name sees the new text.
//
// Several files, or one written in place (or, on Windows, one that replaces
// a file: ReplaceFileW keeps the old one under a second name), leave a note
// beside the first file while they change (satzvermerk.h), which says what
// each new text and each kept old text is; each old file stays under a second
// name until all are in place, so that every name exists at every moment.
// Then the old texts go, and the note last.
// When one file cannot be put in place, those already in place are put back,
// so the files are all as they were before; should even that fail, the
// failure names every file that kept its new text and where its old text
// lies, and the note stays, so that the next start puts them back. A program
// ended in the middle leaves the note too, with the same effect.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grund/dateifehler.h"
#include "grund/pfad.h"
#include "grund/satzvermerk.h"
#include "grund/schreibsperre.h"

class Ersetzungssatz {
public:
    Ersetzungssatz();
    ~Ersetzungssatz();  // what was written and not put in place is removed
    Ersetzungssatz(const Ersetzungssatz&) = delete;
    Ersetzungssatz& operator=(const Ersetzungssatz&) = delete;

    // Takes the file's lock and writes its new content beside it. A file that
    // the player protected against writing, a folder and anything but a
    // regular file are refused. A link stays a link: the file it points to is
    // the one replaced, when linkziel follows it.
    std::optional<Dateifehler> vorbereiten(const Dateipfad& pfad, std::string_view bytes);

    // Puts every prepared file in place, in the order they were prepared:
    // all of them, or none. Afterwards the files' locks are let go.
    std::optional<Dateifehler> einsetzen();

private:
    struct Ersatz {
        std::string name;            // as the program names the file
        std::filesystem::path ziel;  // the file replaced
        std::filesystem::path neu = {};  // its new content, while not yet in place
        Ersatzart art = Ersatzart::Getauscht;
        bool altDa = false;          // its old text lies beside it (altpfad)
        bool altBleibt = false;      // and stays there: it could not be put back
        std::string inhalt = {};     // in place: the new text
        std::string altInhalt = {};  // in place: the old text
        Inhaltsbeweis neuBeweis = {};  // what its new text is
        Schreibsperre sperre = {};
    };
    std::filesystem::path altpfad(const Ersatz& ersatz) const;
    // Removes what was written and not put in place, and the copies of old
    // texts no longer needed, then lets the locks go.
    void abschliessen();
    // Puts the first `anzahl`, already in place, back; the failure `fehler`
    // gains each file that could not be put back.
    void zuruecknehmen(std::size_t anzahl, Dateifehler& fehler);

    std::uint64_t nummer_;           // names the set's note and old texts
    std::filesystem::path vermerk_;  // the note, while it is there
    std::vector<Ersatz> ersaetze_;
};
