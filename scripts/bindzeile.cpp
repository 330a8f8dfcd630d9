/*
 * Builds each bind line by plain concatenation of key and command in double quotes, and Bindzeilen
 * keeps the pairs' order, one line per pair.
 */
#include "scripts/bindzeile.h"

std::string Bindzeile(std::string_view taste, std::string_view befehl) {
    std::string zeile = "bind \"";
    zeile += taste;
    zeile += "\" \"";
    zeile += befehl;
    // For example, key F1 with command say hi gives bind "F1" "say hi".
    zeile += '"';
    return zeile;
}

std::vector<std::string> Bindzeilen(const std::vector<Bindpaar>& paare) {
    std::vector<std::string> zeilen;
    for (const Bindpaar& paar : paare) zeilen.push_back(Bindzeile(paar.taste, paar.befehl));
    return zeilen;
}
