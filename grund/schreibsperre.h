#pragma once
// What a write of a file holds from the read that it compares against until
// the write is complete: the file's lock (dateisperre.h), shared by every
// instance of the program. Every write of the program takes it (anhaengen,
// Ersetzungssatz); whoever reads a file before deciding what to write takes it
// before that read, so that nothing another instance writes can come between.
#include <chrono>
#include <optional>

#include "grund/dateifehler.h"
#include "grund/dateisperre.h"
#include "grund/pfad.h"

class Schreibsperre {
public:
    // Takes the lock of the file that the program writes for `pfad` (a link
    // followed as linkziel follows it), waiting at most kSperrfrist. When
    // another instance kept it, the failure is Gesperrt and names the file.
    // The first lock in this process also puts in order what an interrupted
    // write left in the file's folder (aufraeumen.h); when that did anything
    // the player should hear of, the failure is Aufgeraeumt and says what, and
    // nothing may be written yet. A folder that takes no lock file (see
    // ohneSperrdatei) holds none, and the write goes on without it.
    std::optional<Dateifehler> nehmen(const Dateipfad& pfad);
    void freigeben() { sperre_.freigeben(); }

private:
    Dateisperre sperre_;
};
