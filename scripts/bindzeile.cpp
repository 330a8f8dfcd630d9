#include "scripts/bindzeile.h"

std::string Bindzeile(std::string_view taste, std::string_view befehl) {
    std::string zeile = "bind \"";
    zeile += taste;
    zeile += "\" \"";
    zeile += befehl;
    zeile += '"';
    return zeile;
}
