#pragma once
// Whether a bound command is one that the program's scripts write: a variable
// of the alias file or of the name-change script, a chat line, a radio message.
#include <string_view>

bool eigenerBefehl(std::string_view befehl);
