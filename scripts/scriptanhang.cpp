/*
 * Joins the lines into one block; e.g. leerzeile true with two bind lines gives three CR LF-ended
 * lines, the first empty.
 */
#include "scripts/scriptanhang.h"

#include "grund/zeilen.h"

std::string Scriptanhang(bool leerzeile, const std::vector<std::string>& bindzeilen) {
    std::string block;
    if (leerzeile) zeileAnhaengen(block, "");
    for (const std::string& zeile : bindzeilen) zeileAnhaengen(block, zeile);
    return block;
}
