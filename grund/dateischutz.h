#pragma once
// Whether the player has protected a file against writing.
#include <filesystem>

// The reason (an errno value) why the program must not write the file, or 0.
// On Windows the read-only attribute protects a file; elsewhere a file this
// user may not write, or whose owner may not write it (which protects it from
// root too, who could write it anyway). A folder or a missing file is no
// protected file: writing it fails, or creates it, on its own.
int schreibschutz(const std::filesystem::path& datei);
