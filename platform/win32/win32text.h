#pragma once
// The window boundary on Windows: the program's texts are Windows-1252 bytes,
// the W functions' are UTF-16 (never the A functions: the system's ANSI code
// page need not be 1252).
#include <windows.h>

#include <string>
#include <string_view>

std::wstring breittext(std::string_view cp1252);
// What Windows-1252 cannot hold of a text (typed by the player) ends it, as on Qt.
std::string cp1252AusBreit(std::wstring_view text);
// A window's or a control's text, through GetWindowTextW.
std::string fenstertext(HWND fenster);
