/*
 * Prefixes an entry with "vsay " for positions up to 6, else "vsay_team "; e.g. position 7 gives
 * "vsay_team FireInTheHole".
 */
#include "scripts/radiobefehl.h"

std::string Radiobefehl(int position, std::string_view eintrag) {
    std::string befehl = position <= 6 ? "vsay " : "vsay_team ";
    befehl += eintrag;
    return befehl;
}
