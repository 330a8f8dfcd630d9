/*
 * Prefixes the text with say for all players, otherwise say_team.
 */
#include "scripts/chatbefehl.h"

std::string Chatbefehl(std::string_view text, bool alle) {
    std::string befehl = alle ? "say " : "say_team ";
    befehl += text;
    return befehl;
}
