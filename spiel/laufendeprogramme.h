#pragma once
// The programs running on this machine, by the file name of their executable.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Whoever lists the running programs: the system, or a test standing in a game.
using Programmliste = std::function<std::vector<std::string>()>;

// Windows: the executables of the system's process list. Elsewhere: for each
// process, the name the kernel keeps (comm, at most 15 characters) and the
// file name of its argv[0], which is how a program run by Wine shows
// (C:\...\WolfMP.exe). Names are UTF-8.
std::vector<std::string> laufendeProgramme();

#ifndef _WIN32
// The same from a proc file system at another place, so a test can lay one out.
std::vector<std::string> laufendeProgramme(const std::filesystem::path& proc);
#endif
