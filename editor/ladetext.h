#pragma once
// The editor's text and a file's lines: loading joins the lines that are not
// empty by CR LF; saving writes the text back followed by one line break.
#include <string>
#include <string_view>
#include <vector>

// The lines as Zeilelesen returned them, empty ones dropped, joined by CR LF,
// without a line break after the last one.
std::string Ladetext(const std::vector<std::string>& zeilen);

// The bytes that saving writes for the editor's text: the text and CR LF.
std::string Speichertext(std::string_view text);
