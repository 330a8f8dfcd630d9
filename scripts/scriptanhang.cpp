#include "scripts/scriptanhang.h"

std::string Scriptanhang(bool leerzeile, const std::vector<Bindpaar>& paare) {
    std::string block = leerzeile ? "\r\n" : "";
    for (const Bindpaar& paar : paare) {
        block += Bindzeile(paar.taste, paar.befehl);
        block += "\r\n";
    }
    return block;
}
