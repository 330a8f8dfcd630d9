#pragma once
// Where the game keeps its main folder on this machine: the open-source port's
// folders in the home folder, every Steam library, Wine and Proton prefixes,
// and on Windows the Documents folder, the folders the registry names and
// Program Files. The folders found come best first: those that already hold
// the game's configuration or an autoexec.cfg before the others. Each folder
// comes once, however many ways lead to it.
#include <chrono>
#include <filesystem>
#include <stop_token>
#include <vector>

#include "spiel/suchorte.h"

// How long the search may go on: until `halt` is requested (the window that
// waits for it closed, or the player chose a folder) or the time is up. The
// search goes only along the fixed ways below, so its depth is bounded too;
// whatever it found until it stopped is its result.
struct Suchgrenzen {
    std::stop_token halt;
    std::chrono::steady_clock::duration hoechstens = std::chrono::seconds(10);
};

std::vector<std::filesystem::path> Spielordnersuche(const Suchorte& orte, const Suchgrenzen& grenzen = {});
