#include "scripts/scriptanhang.h"

std::string Scriptanhang(bool leerzeile, const std::vector<Bindpaar>& paare) {
    std::string block = leerzeile ? "\r\n" : "";
    for (const std::string& zeile : Bindzeilen(paare)) block += zeile + "\r\n";
    return block;
}
