#pragma once
// The lines of the name-change files: bindnam.cfg cycles through the names,
// bindnam1.cfg to bindnam5.cfg each set one of them.
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kBindnam = "bindnam.cfg";

struct Namensdatei {
    std::string name;   // bindnam<i>.cfg
    std::string zeile;  // its one line
};

struct Namensskript {
    std::vector<std::string> bindnam;         // N + 1 lines
    std::vector<Namensdatei> namensdateien;   // N files, in order
};

// The names 1 to N (N from 2 to 5), unchanged. The lines carry no line end.
Namensskript Namensdateien(const std::vector<std::string>& namen);
