#pragma once
// What an interrupted write of the program (the program was killed, or the
// machine went down) left in a folder, put in order before anything else is
// written there. Every file is decided under its lock (dateisperre.h), so a
// second instance doing the same waits and then finds it done; files that
// another instance keeps writing are left to a later run. The decisions:
// - a set of files whose note (satzvermerk.h) is still there: when every
//   file of it holds the new text the note proves, the set was complete and
//   only the copies of the old texts and the note go; otherwise it was cut
//   off, and each file gets its old text back from the copy beside it (a
//   file the set created goes again), so the set is all as it was before;
// - a copy of an old text that is put back must be whole (the note says
//   what its old text was); one that is not stays where it is, and so does
//   a copy whose file holds neither text: the player is told of both;
// - a copy of an old text without a note: a write of this version leaves one
//   only before its file changes, so a copy equal to its file goes, and a
//   missing file gets it back; any other file cannot be proven whole (an
//   earlier version's write, or a hand-made leftover), so the copy stays
//   and the player is told to compare the two;
// - a new text that never took its file's place and a lock file that nobody
//   holds go without a word.
// Only the program's own files are touched: names as hilfsdateien.h makes
// them, of the files the program writes (programmdatei) or of the file whose
// lock the caller holds, regular files, of this user.
#include <chrono>
#include <filesystem>
#include <vector>

#include "grund/dateifehler.h"
#include "grund/dateisperre.h"

// What was done, or left for the player, that the player should hear of.
// `gehalten`: the file whose lock the caller holds; its leftovers are this
// call's to put in order. `frist`: how long it waits for a file's lock.
std::vector<Aufraeumschritt> Aufraeumen(const std::filesystem::path& ordner,
                                        const std::filesystem::path& gehalten = {},
                                        std::chrono::milliseconds frist = kSperrfrist);
