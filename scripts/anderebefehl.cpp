/*
 * Picks the console command for the option; any value except Restartpunkt gets crouchtogg.
 */
#include "scripts/anderebefehl.h"

std::string Anderebefehl(Andereart art) {
    return art == Andereart::Restartpunkt ? "vstr spawtogg" : "vstr crouchtogg";
}
