#pragma once
// What an interrupted write of the program (the program was killed, or the
// machine went down) left in a folder, put in order before anything else is
// written there:
// - a set of files whose note (satzvermerk.h) is still there was cut off in
//   the middle: each of its files gets its old text back from what was kept
//   beside it, and a file the set had created goes again, so the set is all
//   as it was before;
// - a copy of an old text without such a note belongs to a write that had
//   ended, or had not yet begun to change its file: the file is whole and
//   the copy goes; only a file that is missing gets it back;
// - a new text that never took its file's place and a lock file that nobody
//   holds go without a word.
// Only the program's own files are touched: names as hilfsdateien.h makes
// them, regular files, of this user; and only those of files that no
// instance is writing now.
#include <filesystem>
#include <vector>

#include "grund/dateifehler.h"

// What was done that the player should hear of. `gehalten`: the file whose
// lock the caller holds; its leftovers are this call's to put in order.
std::vector<Aufraeumschritt> Aufraeumen(const std::filesystem::path& ordner,
                                        const std::filesystem::path& gehalten = {});
