#pragma once
// The one line format that every script writes: bind "<key>" "<command>".
#include <string>
#include <string_view>
#include <vector>

// A key name and the command it is bound to, both Windows-1252 bytes.
struct Bindpaar {
    std::string taste;
    std::string befehl;
};

// The line without its line end. Nothing is escaped, trimmed or changed.
std::string Bindzeile(std::string_view taste, std::string_view befehl);

// The lines of the pairs, in order.
std::vector<std::string> Bindzeilen(const std::vector<Bindpaar>& paare);
