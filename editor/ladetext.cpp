#include "editor/ladetext.h"

std::string Ladetext(const std::vector<std::string>& zeilen) {
    std::string text;
    for (const std::string& zeile : zeilen) {
        if (zeile.empty()) continue;
        if (!text.empty()) text += "\r\n";
        text += zeile;
    }
    return text;
}

std::string Speichertext(std::string_view text) {
    std::string bytes(text);
    bytes += "\r\n";
    return bytes;
}
