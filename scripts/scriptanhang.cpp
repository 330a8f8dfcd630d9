#include "scripts/scriptanhang.h"

#include "grund/zeilen.h"

std::string Scriptanhang(bool leerzeile, const std::vector<Bindpaar>& paare) {
    std::string block;
    if (leerzeile) zeileAnhaengen(block, "");
    for (const std::string& zeile : Bindzeilen(paare)) zeileAnhaengen(block, zeile);
    return block;
}
