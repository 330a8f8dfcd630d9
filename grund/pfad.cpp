/*
 * Converts game paths from Windows-1252 to native paths through UTF-16, and native paths back to
 * Windows-1252 for messages.
 */
#include "grund/pfad.h"

#include "grund/cp1252.h"

std::filesystem::path nativerPfad(std::string_view cp1252Pfad) {
    return std::filesystem::path(cp1252ZuUtf16(cp1252Pfad));
}

std::filesystem::path programmdatei(const std::filesystem::path& programmordner, std::string_view name) {
    return programmordner / nativerPfad(name);
}

// name_ reads nativ_, which is declared first and so is already set.
Dateipfad::Dateipfad(std::filesystem::path nativ)
    : nativ_(std::move(nativ)), name_(utf16ZuCp1252Ersatz(nativ_.u16string())) {}
