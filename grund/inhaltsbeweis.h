#pragma once
// What a whole text is: its size and a checksum of its bytes (64-bit FNV-1a).
// A write that keeps a file's old text beside it puts this of the new text
// (and of the old one) into its note before the file changes (satzvermerk.h),
// so that what an interrupted write left can be told whole or not: a file
// cut off, or a copy half made, has another size or another checksum.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

struct Inhaltsbeweis {
    std::uint64_t groesse = 0;
    std::uint64_t pruefsumme = 0;
    bool operator==(const Inhaltsbeweis&) const = default;
};

Inhaltsbeweis inhaltsbeweis(std::string_view bytes);

// The same of a regular file, read piece by piece; none when it is missing,
// no regular file, or cannot be read to its end.
std::optional<Inhaltsbeweis> dateibeweis(const std::filesystem::path& datei);
