#pragma once
// The command that sends a chat line to all players or to the team.
#include <string>
#include <string_view>

// "say " or "say_team " and the text, unchanged.
std::string Chatbefehl(std::string_view text, bool alle);
