/*
 * Builds the name-change variables: each name<i> points nametg at the next name and OK at its own
 * bindnam<i>.cfg, with the last one wrapping around.
 */
#include "scripts/namensdateien.h"

Namensskript Namensdateien(const std::vector<std::string>& namen) {
    Namensskript skript;
    for (std::size_t i = 1; i <= namen.size(); ++i) {
        const std::string nummer = std::to_string(i);
        // E.g. with three names, name3 sets nametg to "vstr name1"; the line added after the loop
        // starts the cycle at name1.
        const std::string naechste = std::to_string(i < namen.size() ? i + 1 : 1);
        const std::string datei = "bindnam" + nummer + ".cfg";
        skript.bindnam.push_back("set name" + nummer + " \"set nametg vstr name" + naechste +
                                 "; echo Namechange to ^3" + namen[i - 1] + "^1 ?; set OK exec " + datei + "\"");
        skript.namensdateien.push_back({datei, "name \"" + namen[i - 1] + "\""});
    }
    skript.bindnam.push_back("set nametg \"vstr name1\"");
    return skript;
}
