#pragma once
// The note that a set of files leaves beside its first file while the set is
// put in place (hilfsdateien.h: <file>.quorvel-satz-<number>): the files that
// belong to it and how each one changes. It is written whole before the first
// file changes and removed once the last one is in place, so a note that is
// still there after the program ended means a set cut off in the middle, whose
// files the next start puts back as they were (aufraeumen.h). The old texts
// lie beside their files under the set's number (<file>.quorvel-alt-<number>).
// The note also says what each file's new text and its kept old text are
// (inhaltsbeweis.h): a note whose files all hold their new texts belongs to a
// set that was complete, and only a copy of an old text that is whole is put
// back. Notes of earlier versions say neither; they are read all the same.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "grund/inhaltsbeweis.h"

enum class Ersatzart : char {
    Getauscht = 'T',  // a new file takes its place; the old one is kept under a second link
    VorOrt = 'V',     // written in place (it has several names); a copy of the old text is kept
    Neu = 'N',        // there was no such file before
};

struct Satzeintrag {
    Ersatzart art;
    std::filesystem::path ziel;
    std::optional<Inhaltsbeweis> neu = {};  // its new text (none in an earlier version's note)
    std::optional<Inhaltsbeweis> alt = {};  // the old text kept beside it, where one is
    bool operator==(const Satzeintrag&) const = default;
};

// The note's bytes, for a note in `ordner`: files in that folder by their name
// alone (so that the note holds on another system that mounts the folder
// elsewhere), others by their whole path.
std::string satzvermerk(const std::filesystem::path& ordner, const std::vector<Satzeintrag>& eintraege);

// The files of the note; none when it is not whole (the program ended while it
// wrote it, before any file of the set changed) or is no such note.
std::optional<std::vector<Satzeintrag>> satzvermerkLesen(const std::filesystem::path& datei);
