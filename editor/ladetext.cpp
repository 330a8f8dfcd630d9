/*
 * Converts between a file's lines and the editor's text: loading drops empty lines, and saving
 * adds one line end.
 */
#include "editor/ladetext.h"

#include "grund/zeilen.h"

std::string Ladetext(const std::vector<std::string>& zeilen) {
    std::string text;
    for (const std::string& zeile : zeilen)
        if (!zeile.empty()) zeileAnhaengen(text, zeile);
    if (!text.empty()) text.resize(text.size() - kZeilenende.size());  // no line break after the last line
    return text;
}

std::string Speichertext(std::string_view text) {
    std::string bytes;
    zeileAnhaengen(bytes, text);
    return bytes;
}
