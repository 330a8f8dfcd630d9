#pragma once
// The record of every bind the program wrote into a game file: the file, the
// key and the command, kept in the program's settings folder (never in the
// game's files, which the game rewrites whenever it exits). A bind is the
// program's own when the record holds it and the game still has it.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grund/dateifehler.h"
#include "spiel/spielbelegung.h"

inline constexpr std::string_view kEigeneBinds = "quorvel_binds.cfg";

struct EigenerBind {
    std::string datei;   // the game file's path, Windows-1252
    std::string taste;   // the key as written
    std::string befehl;
    bool operator==(const EigenerBind&) const = default;
};

// Adds the binds to the record; an empty folder keeps no record.
std::optional<Dateifehler> eigeneBindsMerken(const std::filesystem::path& einstellungsordner,
                                             const std::vector<EigenerBind>& binds);
std::vector<EigenerBind> eigeneBinds(const std::filesystem::path& einstellungsordner);

// Whether the key's bind at the game's start is the program's: the record holds
// that command on that key in that file (the game folder ends in its separator),
// or, for binds written before there was a record, the command is one that
// only the program's windows write (`eigeneBefehle`, from the window list).
bool eigenerBind(const Tastenbelegung& bind, std::string_view spielpfad, Spielart art,
                 const std::vector<EigenerBind>& record, std::span<const std::string_view> eigeneBefehle);
